# The documents an engraver opens on Windows, made in ${NK_DOCUMENTS_DIR} by the target
# engraver_documents: README.txt and LICENSE.txt with CR LF line ends (Notepad shows them
# whole), and guide.html, docs/guide.md as one page with its pictures inside it, which any
# browser opens without the guide's folder beside it. The release zips and the setup program
# take these three files from there.
find_program(NK_PANDOC pandoc REQUIRED)
set(NK_DOCUMENTS_DIR ${CMAKE_BINARY_DIR}/documents)
file(MAKE_DIRECTORY ${NK_DOCUMENTS_DIR})
set(NK_FILL_IN ${CMAKE_SOURCE_DIR}/cmake/FillIn.cmake)

add_custom_command(OUTPUT ${NK_DOCUMENTS_DIR}/README.txt
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/docs/README.txt.in
          -DOUT=${NK_DOCUMENTS_DIR}/README.txt -DCRLF=ON -DNK_VERSION=${NK_VERSION}
          -P ${NK_FILL_IN}
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/README.txt.in ${NK_FILL_IN} VERBATIM)
add_custom_command(OUTPUT ${NK_DOCUMENTS_DIR}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/LICENSE -DOUT=${NK_DOCUMENTS_DIR}/LICENSE.txt
          -DCRLF=ON -P ${NK_FILL_IN}
  DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${NK_FILL_IN} VERBATIM)

# The guide's one heading of the first level becomes the page's title; headings get the
# anchors that the guide's own links use (as a Markdown viewer names them); "..." stays three
# dots, as in the menu command's name; and a table is as wide as its text needs. A picture
# pandoc cannot find is a warning, which fails the build rather than ship a page without it.
file(GLOB NK_GUIDE_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/guide/*.png)
# The guide names the build's version where it names the setup program and the zips.
add_custom_command(OUTPUT ${NK_DOCUMENTS_DIR}/guide.html
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/docs/guide.md
          -DOUT=${CMAKE_CURRENT_BINARY_DIR}/guide.md -DNK_VERSION=${NK_VERSION} -P ${NK_FILL_IN}
  COMMAND ${NK_PANDOC} ${CMAKE_CURRENT_BINARY_DIR}/guide.md
          --from=markdown-smart+gfm_auto_identifiers --shift-heading-level-by=-1
          --standalone --self-contained --metadata=lang:en --columns=1000
          --css=${CMAKE_SOURCE_DIR}/docs/guide.css --resource-path=${CMAKE_SOURCE_DIR}/docs
          --fail-if-warnings --output=${NK_DOCUMENTS_DIR}/guide.html
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/guide.md ${CMAKE_SOURCE_DIR}/docs/guide.css ${NK_FILL_IN}
          ${NK_GUIDE_PICTURES} VERBATIM)

add_custom_target(engraver_documents ALL
  DEPENDS ${NK_DOCUMENTS_DIR}/README.txt ${NK_DOCUMENTS_DIR}/LICENSE.txt
          ${NK_DOCUMENTS_DIR}/guide.html)
