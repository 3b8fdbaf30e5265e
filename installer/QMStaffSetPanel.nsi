; The setup program: puts the plug-in of the host's own architecture into the host's plug-in
; folder, with its documents and an uninstaller in a folder of their own beside it.
;
; makensis -DVERSION=1.0.0 -DPUBLISHER=... -DCOPYRIGHT=... -DPLUGIN_FOLDER=Plug-ins -DDLL_FILE=QMStaffSetPanel.dll
;          -DDLL32=file -DDLL64=file -DDOCUMENTS=folder -DSIZE32_KB=n -DSIZE64_KB=n
;          -DOUTFILE=file QMStaffSetPanel.nsi
;
; The host's program folder is $INSTDIR: found where Windows records the host's program, given
; with /D=, or chosen on the folder page. The plug-in folder usually lies under Program Files,
; so the program asks for administrator rights and records itself for the whole machine.
;
; Exit codes, for administrators who run it with /S (the same words go to the standard error):
!define EXIT_DONE 0
; 1 is the user's cancel and 2 a failure of the setup program itself, both NSIS's own.
!define EXIT_NO_HOST 3
!define EXIT_IN_USE 4
!define EXIT_UNKNOWN_HOST 5
!define EXIT_WRITE_FAILED 6

Unicode true
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; Without the files' times the same sources give the same setup program, like the DLLs.
SetDateSave off
ManifestDPIAware true

!define PRODUCT "QM Staff Set Panel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QMStaffSetPanel"
!define APP_PATHS "Software\Microsoft\Windows\CurrentVersion\App Paths"
!define DOCUMENTS_FOLDER "${PRODUCT}"
!define UNINSTALLER "Uninstall.exe"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh
!include MUI2.nsh

Var HostProgram ; VARLUNE.EXE or KESTRIN.EXE, in $INSTDIR; "" when neither is there
Var HostMachine ; x86, x64 or "" for a program of another kind
Var Refusal     ; why the folder cannot take the plug-in; "" when it can
Var RefusalCode

!define MUI_ABORTWARNING
!define MUI_DIRECTORYPAGE_TEXT_TOP "Choose the folder that holds Varlune's program, VARLUNE.EXE (or KESTRIN.EXE). The plug-in goes into its ${PLUGIN_FOLDER} folder, and the setup program picks the 32-bit or 64-bit plug-in to match the program it finds there."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Varlune's program folder"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; What both the setup program and the uninstaller need; NSIS wants the uninstaller's own copy
; of each function under an "un." name.
!macro SharedFunctions UN
; Writes $R8 and a line break to the standard error, for whoever started a silent run.
Function ${UN}WriteError
  StrCpy $R7 "$R8$\r$\n"
  StrLen $R6 $R7
  System::Call 'kernel32::GetStdHandle(i -12) p.R5'
  System::Call 'kernel32::WriteFile(p R5, m R7, i R6, *i 0, p 0)'
FunctionEnd

; Says $R8 (a box, or the standard error in silent mode) and ends with exit code $R9.
Function ${UN}Refuse
  ${If} ${Silent}
    Call ${UN}WriteError
  ${Else}
    MessageBox MB_ICONSTOP|MB_OK "$R8"
  ${EndIf}
  SetErrorLevel $R9
  Quit
FunctionEnd

; Sets the error flag when the file $R0 is in use: a host that has loaded the plug-in keeps
; others from opening its file for writing or deleting (ERROR_SHARING_VIOLATION); a plain
; open for writing is not enough, since Wine grants it.
Function ${UN}TestInUse
  ClearErrors
  ; DELETE | GENERIC_WRITE, no sharing, OPEN_EXISTING
  System::Call 'kernel32::CreateFileW(w R0, i 0x40010000, i 0, p 0, i 3, i 0, p 0) p.R1 ?e'
  Pop $R2
  ${If} $R1 = -1
    ${If} $R2 = 32
      SetErrors
    ${EndIf}
  ${Else}
    System::Call 'kernel32::CloseHandle(p R1)'
  ${EndIf}
FunctionEnd

; Both the 64-bit and the 32-bit registry on a 64-bit Windows: the entry is kept in the
; system's own view, the one its list of installed programs reads first.
Function ${UN}UseSystemRegistry
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd
!macroend
!insertmacro SharedFunctions ""
!insertmacro SharedFunctions "un."

; Reads the unsigned 32-bit little-endian number at the file's position into $R3.
Function ReadNumber32
  ClearErrors
  StrCpy $R3 0
  StrCpy $R4 0
  ${Do}
    FileReadByte $R1 $R2
    ${If} ${Errors}
      StrCpy $R3 -1
      Return
    ${EndIf}
    IntOp $R2 $R2 << $R4
    IntOp $R3 $R3 | $R2
    IntOp $R4 $R4 + 8
  ${LoopUntil} $R4 = 32
FunctionEnd

; Sets $HostMachine from the machine field of the PE header of $INSTDIR\$HostProgram.
Function ReadHostMachine
  StrCpy $HostMachine ""
  ClearErrors
  FileOpen $R1 "$INSTDIR\$HostProgram" r
  ${If} ${Errors}
    Return
  ${EndIf}
  Call ReadNumber32 ; "MZ" and two bytes more
  IntOp $R0 $R3 & 0xFFFF
  ${If} $R0 = 0x5A4D
    FileSeek $R1 0x3C SET
    Call ReadNumber32 ; where the PE header starts
    ${If} $R3 > 0
      FileSeek $R1 $R3 SET
      Call ReadNumber32 ; "PE\0\0"
      ${If} $R3 = 0x4550
        Call ReadNumber32 ; the machine, then the number of sections
        IntOp $R0 $R3 & 0xFFFF
        ${If} $R0 = 0x014C
          StrCpy $HostMachine x86
        ${ElseIf} $R0 = 0x8664
          StrCpy $HostMachine x64
        ${EndIf}
      ${EndIf}
    ${EndIf}
  ${EndIf}
  FileClose $R1
FunctionEnd

; Sets $Refusal and $RefusalCode when $INSTDIR cannot take the plug-in, else empties them.
Function CheckFolder
  StrCpy $Refusal ""
  StrCpy $RefusalCode ${EXIT_DONE}
  StrCpy $HostProgram ""
  ${If} ${FileExists} "$INSTDIR\VARLUNE.EXE"
    StrCpy $HostProgram VARLUNE.EXE
  ${ElseIf} ${FileExists} "$INSTDIR\KESTRIN.EXE"
    StrCpy $HostProgram KESTRIN.EXE
  ${Else}
    StrCpy $Refusal "The folder $INSTDIR holds no Varlune program. Choose the folder that holds VARLUNE.EXE (or KESTRIN.EXE); nothing was installed."
    StrCpy $RefusalCode ${EXIT_NO_HOST}
    Return
  ${EndIf}
  Call ReadHostMachine
  ${If} $HostMachine == ""
    StrCpy $Refusal "$INSTDIR\$HostProgram is not a 32-bit or 64-bit Windows program, so the setup program cannot tell which plug-in it needs; nothing was installed."
    StrCpy $RefusalCode ${EXIT_UNKNOWN_HOST}
    Return
  ${EndIf}
  StrCpy $R0 "$INSTDIR\${PLUGIN_FOLDER}\${DLL_FILE}"
  Call TestInUse
  ${If} ${Errors}
    StrCpy $Refusal "${PRODUCT} is in use: $INSTDIR\$HostProgram is running with it. Quit Varlune and run the setup program again; nothing was changed."
    StrCpy $RefusalCode ${EXIT_IN_USE}
  ${EndIf}
FunctionEnd

; Reads into $R1, unless it holds a path already, the program Windows records under App Paths
; as $R0 in the current registry view: the user's registration first, then the machine's.
Function ReadAppPath
  ${If} $R1 == ""
    ReadRegStr $R1 HKCU "${APP_PATHS}\$R0" ""
  ${EndIf}
  ${If} $R1 == ""
    ReadRegStr $R1 HKLM "${APP_PATHS}\$R0" ""
  ${EndIf}
FunctionEnd

; Sets $INSTDIR to the folder of the program registered as $R0, in the system's own registry
; view and then the 32-bit one; keeps it when there is none.
Function FindRegisteredHost
  StrCpy $R1 ""
  ${If} ${RunningX64}
    SetRegView 64
    Call ReadAppPath
  ${EndIf}
  SetRegView 32
  Call ReadAppPath
  SetRegView default
  ${If} $R1 != ""
    ; A registration may quote the program's path.
    StrCpy $R3 $R1 1
    ${If} $R3 == '"'
      StrCpy $R1 $R1 "" 1
      StrCpy $R3 $R1 1 -1
      ${If} $R3 == '"'
        StrCpy $R1 $R1 -1
      ${EndIf}
    ${EndIf}
    ${GetParent} $R1 $INSTDIR
  ${EndIf}
FunctionEnd

Function .onInit
  ; /D= has filled $INSTDIR already; only without it is the registry asked.
  ${If} $INSTDIR == ""
    StrCpy $R0 VARLUNE.EXE
    Call FindRegisteredHost
  ${EndIf}
  ${If} $INSTDIR == ""
    StrCpy $R0 KESTRIN.EXE
    Call FindRegisteredHost
  ${EndIf}
  ${If} ${Silent}
    Call CheckFolder
    ${If} $RefusalCode != ${EXIT_DONE}
      StrCpy $R8 $Refusal
      StrCpy $R9 $RefusalCode
      Call Refuse
    ${EndIf}
  ${EndIf}
FunctionEnd

Function DirectoryLeave
  Call CheckFolder
  ${If} $RefusalCode != ${EXIT_DONE}
    MessageBox MB_ICONSTOP|MB_OK "$Refusal"
    Abort ; stays on the folder page
  ${EndIf}
FunctionEnd

; Stops a half-done installation: says why and leaves the exit code. Quit takes effect only
; when the section ends, so Abort ends the section here.
!macro StopInstalling MESSAGE CODE
  DetailPrint "${MESSAGE}"
  StrCpy $R8 "${MESSAGE}"
  StrCpy $R9 ${CODE}
  Call Refuse
  Abort
!macroend

Section "Install"
  ; The host may have started since the folder page.
  Call CheckFolder
  ${If} $RefusalCode != ${EXIT_DONE}
    !insertmacro StopInstalling "$Refusal" $RefusalCode
  ${EndIf}
  StrCpy $0 "$INSTDIR\${PLUGIN_FOLDER}"
  StrCpy $1 "$0\${DOCUMENTS_FOLDER}"
  Call UseSystemRegistry

  ; The plug-in folder is the host's; the uninstaller removes it only if it was made here.
  StrCpy $2 0
  ReadRegStr $3 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $3 == $0
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "PluginFolderCreated"
  ${EndIf}
  ${IfNot} ${FileExists} "$0\*.*"
    StrCpy $2 1
  ${EndIf}
  ClearErrors
  CreateDirectory $1
  ${If} ${Errors}
    !insertmacro StopInstalling "The folder $1 could not be made; nothing was installed." ${EXIT_WRITE_FAILED}
  ${EndIf}

  ; The new plug-in is written whole beside the old one before it takes the old one's name,
  ; so that a failed write leaves the old plug-in working.
  SetOutPath $0
  SetOverwrite on
  ClearErrors
  ${If} $HostMachine == x64
    File "/oname=${DLL_FILE}.new" "${DLL64}"
    StrCpy $4 ${SIZE64_KB}
  ${Else}
    File "/oname=${DLL_FILE}.new" "${DLL32}"
    StrCpy $4 ${SIZE32_KB}
  ${EndIf}
  ${IfNot} ${Errors}
    Delete "$0\${DLL_FILE}"
    Rename "$0\${DLL_FILE}.new" "$0\${DLL_FILE}"
  ${EndIf}
  ${If} ${Errors}
    Delete "$0\${DLL_FILE}.new"
    !insertmacro StopInstalling "$0\${DLL_FILE} could not be written; the plug-in there is unchanged." ${EXIT_WRITE_FAILED}
  ${EndIf}
  DetailPrint "Installed the $HostMachine plug-in for $INSTDIR\$HostProgram"

  SetOutPath $1
  File "${DOCUMENTS}\README.txt" "${DOCUMENTS}\LICENSE.txt" "${DOCUMENTS}\guide.html"
  WriteUninstaller "$1\${UNINSTALLER}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$1\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$1\${UNINSTALLER}" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "PluginFolderCreated" "$2"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $4
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SetErrorLevel ${EXIT_DONE}
SectionEnd

; The uninstaller lives in the documents folder ($INSTDIR here), inside the plug-in folder,
; inside the host's program folder. It deletes its own files by name and no folder it did not
; make. The preference files hold the user's choices: they go only when asked (/REMOVEPREFERENCES,
; or Yes to the question).
Section "Uninstall"
  ${GetParent} $INSTDIR $0 ; the plug-in folder
  ${GetParent} $0 $1       ; the host's program folder
  StrCpy $R0 "$0\${DLL_FILE}"
  Call un.TestInUse
  ${If} ${Errors}
    StrCpy $R8 "${PRODUCT} is in use: Varlune is running with it. Quit Varlune and uninstall again; nothing was changed."
    StrCpy $R9 ${EXIT_IN_USE}
    Call un.Refuse
    Abort
  ${EndIf}

  StrCpy $2 no
  ${GetParameters} $3
  ClearErrors
  ${GetOptions} $3 "/REMOVEPREFERENCES" $4
  ${IfNot} ${Errors}
    StrCpy $2 yes
  ${ElseIfNot} ${Silent}
  ${AndIf} ${FileExists} "$1\qmpluginprefs.txt"
    MessageBox MB_YESNO|MB_DEFBUTTON2|MB_ICONQUESTION "Remove the panel's preference files too (its position and options, in $1)?" IDNO +2
    StrCpy $2 yes
  ${EndIf}
  ${If} $2 == yes
    Delete "$1\qmpluginprefs.txt"
    Delete "$1\qmpluginoptions.txt"
  ${EndIf}

  Delete "$0\${DLL_FILE}"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\guide.html"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir $INSTDIR ; only when empty: a file of the user's keeps it

  Call un.UseSystemRegistry
  ReadRegStr $3 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $3 == $0
    ReadRegStr $4 HKLM "${UNINSTALL_KEY}" "PluginFolderCreated"
    ${If} $4 == 1
      RMDir $0
    ${EndIf}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}
  SetErrorLevel ${EXIT_DONE}
SectionEnd
