// The seven functions the host looks up in the plug-in module by name, one entry each. The
// code declares them from this list (EntryPoints.h), and the build makes the module's export
// lists from it (cmake/EntryPointFiles.cmake writes the DLL's .def file and the native
// module's linker version script), so a function added here is declared and exported at
// once, and the export check (tests/windows/check-dll-exports.sh) expects it.
//
// Used as an X-macro list: define NK_ENTRY_POINT(name, argumentBytes, result, parameters),
// then include this file; it undefines the macro at its end.
//   name           the exact export name, undecorated
//   argumentBytes  the bytes of arguments the function removes from the stack on a 32-bit
//                  host: the 32-bit compiler names the stdcall symbol "name@argumentBytes",
//                  and the .def file exports that symbol under the plain name (the link
//                  fails when the two disagree)
//   result         what the function returns
//   parameters     its parameters, in parentheses
// The build and the export check read this file as text: each entry stays on one line of its
// own that begins with "NK_ENTRY_POINT(".
//
// What holds for all of them (threads, order of calls, pointers) EntryPoints.h says; each
// entry's comment says what that function does.

// clang-format off

// Keeps the host's version word for every version-dependent choice (HostVersion.h). Returns
// the plug-in's interface version, 0x0F000000.
NK_ENTRY_POINT(VarluneExtensionVersion, 4, uint32_t, (uint32_t hostVersion))
// Sets bit 0 of the host's flag word, leaving the other bits; a null flags pointer is
// ignored. Returns 1.
NK_ENTRY_POINT(VarluneExtensionInit, 8, int32_t, (int32_t unused, uint32_t* flags))
// Fills the 8-bit menu entry record, kMenuEntrySize8Bit bytes: menu text, description and
// short name in 64-byte fields, each zero-filled after its text, then a 32-bit 0. Returns 1
// for index 0 or below (read as a signed 16-bit value), 0 for any other index or a null
// record, which is then not written.
NK_ENTRY_POINT(VarluneExtensionEnumerate, 12, int32_t, (int32_t unused, int32_t index, void* record))
// Fills the UTF-16 menu entry record, kMenuEntrySizeUtf16 bytes: the same three texts in
// 256-byte fields, each of at most 63 units followed by a zero unit (the rest of each field
// is left as the host had it), then a 32-bit 0. Returns 1 for index 0 only, else 0 with
// nothing written.
NK_ENTRY_POINT(VarluneExtensionEnumerate_UTF16, 12, int32_t, (int32_t unused, int32_t index, void* record))
// Opens the panel as a modeless dialog owned by hostWindow, or shows and activates the open
// one. Always returns 0.
NK_ENTRY_POINT(VarluneExtensionInvoke, 16, int32_t, (HWND hostWindow, int32_t unused1, int32_t unused2, int32_t unused3))
// Saves the panel's position to the preference file, then destroys the panel and every
// module object. No result.
NK_ENTRY_POINT(VarluneExtensionTerminate, 4, void, (int32_t unused))
// The command is always available: returns 1.
NK_ENTRY_POINT(VarluneExtensionGetMenuStatus, 4, int32_t, (int32_t unused))

// clang-format on

#undef NK_ENTRY_POINT
