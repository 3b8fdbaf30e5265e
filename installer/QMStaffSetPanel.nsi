; The setup program: puts the plug-in of the host's own architecture into the host's plug-in
; folder, with its documents and an uninstaller in a folder of their own beside it.
;
; makensis -DVERSION=1.1.0 -DFILE_VERSION=1.1.0.0 -DPUBLISHER=... -DCOPYRIGHT=...
;          -DPLUGIN_FOLDER=Plug-ins -DDLL_FILE=QMStaffSetPanel.dll -DDLL32=file -DDLL64=file
;          -DDOCUMENTS=folder -DSIZE32_KB=n -DSIZE64_KB=n -DICON=file -DOUTFILE=file
;          QMStaffSetPanel.nsi
;
; The host's program folder is $INSTDIR: found where Windows records the host's program, given
; with /D=, or chosen on the folder page. The plug-in folder usually lies under Program Files,
; so the program asks for administrator rights and records itself for the whole machine:
; one entry among the installed programs for each host folder, so that two hosts side by side
; each have theirs.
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
!define UNINSTALL_ROOT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define APP_PATHS "Software\Microsoft\Windows\CurrentVersion\App Paths"
!define DOCUMENTS_FOLDER "${PRODUCT}"
!define UNINSTALLER "Uninstall.exe"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${FILE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include x64.nsh
!include nsDialogs.nsh
!include MUI2.nsh

Var HostProgram ; VARLUNE.EXE or KESTRIN.EXE, in $INSTDIR; "" when neither is there
Var HostMachine ; x86, x64 or "" for a program of another kind
Var HostKind    ; the same as the engraver reads it: 32-bit or 64-bit
Var Refusal     ; why the folder cannot take the plug-in; "" when it can
Var RefusalCode
Var FoundAt     ; the host folder found where Windows records programs; "" when none was
Var EntryKey    ; the installed-programs entry of the host folder, and the name it shows
Var EntryName
Var FolderField ; the folder page's controls
Var StatusText

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
Page custom HostFolderPage HostFolderLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "${PRODUCT} is installed"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_TEXT "The $HostKind plug-in is installed in the ${PLUGIN_FOLDER} folder of the Varlune in$\r$\n$INSTDIR$\r$\n$\r$\nThe next time Varlune starts, $\"QM Staff Set Panel...$\" is in its plug-in menu."
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\${PLUGIN_FOLDER}\${DOCUMENTS_FOLDER}\guide.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Open the engraver's guide"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_NOREBOOTSUPPORT
!insertmacro MUI_PAGE_FINISH
UninstPage custom un.RemovalPage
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

; Sets $EntryKey and $EntryName to the installed-programs entry of the host folder $R0. A key
; name may hold any character but the backslash; Windows compares key names, like folders,
; without regard to capitals.
Function ${UN}EntryFor
  ${${UN}WordReplace} $R0 "\" "/" "+" $R1
  StrCpy $EntryKey "${UNINSTALL_ROOT}\QMStaffSetPanel $R1"
  StrCpy $EntryName "${PRODUCT} for Varlune in $R0"
FunctionEnd

; Sets the error flag when a host program in the host folder $R0 runs, or a program has the
; plug-in loaded: Windows lets nobody write a running program's file or a loaded DLL's.
Function ${UN}TestHostInUse
  StrCpy $R3 $R0
  StrCpy $R5 ""
  ${ForEach} $R4 0 2 + 1
    ${If} $R4 = 0
      StrCpy $R0 "$R3\VARLUNE.EXE"
    ${ElseIf} $R4 = 1
      StrCpy $R0 "$R3\KESTRIN.EXE"
    ${Else}
      StrCpy $R0 "$R3\${PLUGIN_FOLDER}\${DLL_FILE}"
    ${EndIf}
    Call ${UN}TestInUse
    ; Testing the flag clears it: it is set again for the caller.
    ${If} ${Errors}
      StrCpy $R5 $R0
      ${ExitFor}
    ${EndIf}
  ${Next}
  StrCpy $R0 $R3
  ${IfThen} $R5 != "" ${|} SetErrors ${|}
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
          StrCpy $HostKind 32-bit
        ${ElseIf} $R0 = 0x8664
          StrCpy $HostMachine x64
          StrCpy $HostKind 64-bit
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
  StrCpy $R0 $INSTDIR
  Call TestHostInUse
  ${If} ${Errors}
    StrCpy $Refusal "Varlune is running from $INSTDIR. Quit Varlune and run the setup program again; nothing was changed."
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

; Drops the backslashes after the folder in $INSTDIR ("C:\" keeps its own): typed or given
; with one, it is the same folder, and the same installed-programs entry.
Function TrimFolder
  ${Do}
    StrCpy $R2 $INSTDIR 1 -1
    StrLen $R3 $INSTDIR
    ${IfThen} $R2 != "\" ${|} ${ExitDo} ${|}
    ${IfThen} $R3 <= 3 ${|} ${ExitDo} ${|}
    StrCpy $INSTDIR $INSTDIR -1
  ${Loop}
FunctionEnd

; Reads a /D= that NSIS could not take: NSIS takes the rest of the command line after /D=,
; unquoted, as the folder, and leaves $INSTDIR empty when that is no folder's name (in quotes,
; say). The process's own command line still holds it; quotes around the folder are dropped.
; Sets $INSTDIR, or refuses naming what was given.
Function ReadGivenFolder
  System::Call 'kernel32::GetCommandLineW() w .R0'
  StrLen $R3 $R0
  StrCpy $R4 0
  ${Do}
    ${IfThen} $R4 >= $R3 ${|} Return ${|} ; no /D= at all
    StrCpy $R2 $R0 4 $R4
    ${IfThen} $R2 S== " /D=" ${|} ${ExitDo} ${|}
    IntOp $R4 $R4 + 1
  ${Loop}
  IntOp $R4 $R4 + 4
  StrCpy $R1 $R0 "" $R4
  StrCpy $R2 $R1 1
  ${If} $R2 == '"'
    StrCpy $R1 $R1 "" 1
    StrCpy $R2 $R1 1 -1
    ${IfThen} $R2 == '"' ${|} StrCpy $R1 $R1 -1 ${|}
  ${EndIf}
  ; What no folder's name holds, after a drive's colon.
  StrCpy $R5 ""
  StrLen $R3 $R1
  ${ForEach} $R4 0 $R3 + 1
    StrCpy $R2 $R1 1 $R4
    ${If} $R2 == '"'
    ${OrIf} $R2 == "<"
    ${OrIf} $R2 == ">"
    ${OrIf} $R2 == "|"
    ${OrIf} $R2 == "*"
    ${OrIf} $R2 == "?"
      StrCpy $R5 $R2
    ${ElseIf} $R2 == ":"
    ${AndIf} $R4 != 1
      StrCpy $R5 $R2
    ${EndIf}
  ${Next}
  ${If} $R1 == ""
  ${OrIf} $R5 != ""
    StrCpy $R8 'The folder given with /D=, "$R1", is no folder$\'s name. Give the folder that holds VARLUNE.EXE after /D=, last on the command line; nothing was installed.'
    StrCpy $R9 ${EXIT_NO_HOST}
    Call Refuse
  ${EndIf}
  StrCpy $INSTDIR $R1
FunctionEnd

Function .onInit
  ${If} $INSTDIR == ""
    Call ReadGivenFolder
  ${EndIf}
  Call TrimFolder
  ; Only without a folder given is the registry asked.
  ${If} $INSTDIR == ""
    StrCpy $R0 VARLUNE.EXE
    Call FindRegisteredHost
  ${EndIf}
  ${If} $INSTDIR == ""
    StrCpy $R0 KESTRIN.EXE
    Call FindRegisteredHost
  ${EndIf}
  StrCpy $FoundAt $INSTDIR
  ${If} ${Silent}
    Call CheckFolder
    ${If} $RefusalCode != ${EXIT_DONE}
      StrCpy $R8 $Refusal
      StrCpy $R9 $RefusalCode
      Call Refuse
    ${EndIf}
  ${EndIf}
FunctionEnd

; The folder page: the host's folder, found or chosen, and what the setup program will do
; with it, said again each time the folder changes.
Function HostFolderPage
  !insertmacro MUI_HEADER_TEXT "Varlune's program folder" "The plug-in goes into the ${PLUGIN_FOLDER} folder beside Varlune's program."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 40u "Choose the folder that holds Varlune's program, VARLUNE.EXE. (Some installations of Varlune name their program KESTRIN.EXE; the plug-in works with either.) The setup program installs the plug-in into that folder's ${PLUGIN_FOLDER} folder, 32-bit or 64-bit to match the program it finds there."
  Pop $0
  ${NSD_CreateGroupBox} 0 44u 100% 32u "Varlune's program folder"
  Pop $0
  ${NSD_CreateDirRequest} 8u 57u 222u 12u $INSTDIR
  Pop $FolderField
  ${NSD_OnChange} $FolderField FolderChanged
  ${NSD_CreateBrowseButton} 236u 56u 56u 14u "B&rowse..."
  Pop $0
  ${NSD_OnClick} $0 BrowseForHostFolder
  ${NSD_CreateLabel} 0 82u 100% 58u ""
  Pop $StatusText
  Call ShowFolderStatus
  nsDialogs::Show
FunctionEnd

Function FolderChanged
  Pop $0
  ${NSD_GetText} $FolderField $INSTDIR
  Call TrimFolder
  Call ShowFolderStatus
FunctionEnd

; Says on the folder page what the folder holds, and lets Install go on only with a host in it.
Function ShowFolderStatus
  Call CheckFolder
  ${If} $INSTDIR == ""
    StrCpy $0 "Varlune was not found where Windows records the programs installed on this computer. Click Browse and choose the folder that holds VARLUNE.EXE, for example:$\r$\n$\r$\n    C:\Program Files\Varlune"
  ${ElseIf} $RefusalCode == ${EXIT_NO_HOST}
    StrCpy $0 "This folder holds no VARLUNE.EXE or KESTRIN.EXE. Choose the folder that holds Varlune's program (Windows shows it as the target of Varlune's shortcut)."
  ${ElseIf} $RefusalCode != ${EXIT_DONE}
    StrCpy $0 $Refusal
  ${Else}
    ${If} $HostMachine == x64
      StrCpy $1 ${SIZE64_KB}
    ${Else}
      StrCpy $1 ${SIZE32_KB}
    ${EndIf}
    IntOp $1 $1 * 10
    IntOp $1 $1 / 1024
    IntOp $2 $1 % 10
    IntOp $1 $1 / 10
    StrCpy $0 "This folder holds $HostKind Varlune ($HostProgram)"
    ${If} $INSTDIR == $FoundAt
      StrCpy $0 "$0, found where Windows records the programs installed on this computer"
    ${EndIf}
    StrCpy $0 "$0. The $HostKind plug-in goes into $INSTDIR\${PLUGIN_FOLDER}.$\r$\n$\r$\nSpace required: $1.$2 MB"
  ${EndIf}
  ${NSD_SetText} $StatusText $0
  GetDlgItem $1 $HWNDPARENT 1 ; Install
  ${If} $RefusalCode == ${EXIT_NO_HOST}
  ${OrIf} $RefusalCode == ${EXIT_UNKNOWN_HOST}
    EnableWindow $1 0
  ${Else}
    EnableWindow $1 1
  ${EndIf}
FunctionEnd

; Windows' folder dialog, asking for the host's folder: folders only, and none made here.
!define BIF_RETURNONLYFSDIRS 0x0001
!define BIF_NEWDIALOGSTYLE 0x0040
!define BIF_NONEWFOLDERBUTTON 0x0200
Function BrowseForHostFolder
  Pop $0
  System::Call '*(&w260) p.r1'
  System::Call '*(p $HWNDPARENT, p 0, p r1, w "Choose the folder that holds Varlune$\'s program, VARLUNE.EXE.", i ${BIF_RETURNONLYFSDIRS}|${BIF_NEWDIALOGSTYLE}|${BIF_NONEWFOLDERBUTTON}, p 0, p 0, i 0) p.r2'
  System::Call 'shell32::SHBrowseForFolderW(p r2) p.r3'
  ${If} $3 P<> 0
    System::Call 'shell32::SHGetPathFromIDListW(p r3, w .r4) i.r5'
    System::Call 'ole32::CoTaskMemFree(p r3)'
    ${If} $5 <> 0
      ${NSD_SetText} $FolderField $4 ; which calls FolderChanged
    ${EndIf}
  ${EndIf}
  System::Free $2
  System::Free $1
FunctionEnd

Function HostFolderLeave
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
  StrCpy $R0 $INSTDIR
  Call EntryFor
  Call UseSystemRegistry

  ; The plug-in folder is the host's; the uninstaller removes it only if it was made here.
  ReadRegStr $2 HKLM $EntryKey "PluginFolderCreated"
  ${IfThen} $2 == "" ${|} StrCpy $2 0 ${|}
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
  DetailPrint "Installed the $HostKind plug-in for $INSTDIR\$HostProgram"

  SetOutPath $1
  File "${DOCUMENTS}\README.txt" "${DOCUMENTS}\LICENSE.txt" "${DOCUMENTS}\guide.html"
  WriteUninstaller "$1\${UNINSTALLER}"

  ; Windows runs the quiet uninstall string and waits for it: with _?= the uninstaller runs in
  ; place, so that its exit code is the answer, instead of handing over to a copy of itself.
  WriteRegStr HKLM $EntryKey "DisplayName" $EntryName
  WriteRegStr HKLM $EntryKey "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM $EntryKey "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM $EntryKey "DisplayIcon" "$1\${UNINSTALLER}"
  WriteRegStr HKLM $EntryKey "UninstallString" '"$1\${UNINSTALLER}"'
  WriteRegStr HKLM $EntryKey "QuietUninstallString" '"$1\${UNINSTALLER}" /S _?=$1'
  WriteRegStr HKLM $EntryKey "InstallLocation" "$0"
  WriteRegStr HKLM $EntryKey "PluginFolderCreated" "$2"
  WriteRegDWORD HKLM $EntryKey "EstimatedSize" $4
  WriteRegDWORD HKLM $EntryKey "NoModify" 1
  WriteRegDWORD HKLM $EntryKey "NoRepair" 1
  SetErrorLevel ${EXIT_DONE}
SectionEnd

; The uninstaller lives in the documents folder ($INSTDIR here), inside the plug-in folder,
; inside the host's program folder. It deletes its own files by name and no folder it did not
; make. The preference files hold the user's choices: they go only when asked (/REMOVEPREFERENCES,
; or Yes to the question).
Var PluginFolder
Var HostFolder

Function un.onInit
  ${GetParent} $INSTDIR $PluginFolder
  ${GetParent} $PluginFolder $HostFolder
  StrCpy $R0 $HostFolder
  Call un.EntryFor
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AFTER=" $R1
  ${IfNot} ${Errors}
    Call un.FinishRemoval
  ${EndIf}
FunctionEnd

; Run in place (_?=, as the entry's quiet uninstall command runs it), the uninstaller cannot
; delete its own running file: it hands that, and the removal of the folders it leaves empty,
; to a copy of itself in the temporary folder, which waits until this one has ended.
Function un.HandOverRemoval
  System::Call 'kernel32::GetCurrentProcessId() i.R0'
  GetTempFileName $R1
  CopyFiles /SILENT "$EXEPATH" $R1
  StrCpy $R2 ""
  ${IfThen} $R3 == 1 ${|} StrCpy $R2 " /PLUGINFOLDER" ${|}
  Exec '"$R1" /S /AFTER=$R0$R2 _?=$INSTDIR'
FunctionEnd

; The copy's part: once the uninstaller that started it ($R1, its process) has ended, its file
; and the empty folders go; the copy itself goes at the next start of Windows.
Function un.FinishRemoval
  System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i R1) p.R2' ; SYNCHRONIZE
  ${If} $R2 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p R2, i 60000) i'
    System::Call 'kernel32::CloseHandle(p R2)'
  ${EndIf}
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir $INSTDIR
  ClearErrors
  ${GetOptions} $R0 "/PLUGINFOLDER" $R3
  ${IfNot} ${Errors}
    RMDir $PluginFolder
  ${EndIf}
  Delete /REBOOTOK $EXEPATH
  SetErrorLevel ${EXIT_DONE}
  Quit
FunctionEnd

; The uninstaller's first page: every file it removes, by name.
Function un.RemovalPage
  !insertmacro MUI_HEADER_TEXT "Remove ${PRODUCT}" "From Varlune in $HostFolder"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 140u "These files are removed:$\r$\n$\r$\n    $PluginFolder\${DLL_FILE}$\r$\n    $INSTDIR\README.txt$\r$\n    $INSTDIR\LICENSE.txt$\r$\n    $INSTDIR\guide.html$\r$\n    $INSTDIR\${UNINSTALLER}$\r$\n$\r$\nwith the folder $INSTDIR, and $PluginFolder if the setup program made it, each only when nothing else is left in it. If the panel's preference files are in $HostFolder, you are asked whether to remove them too. Nothing else of Varlune's is touched."
  Pop $0
  GetDlgItem $0 $HWNDPARENT 1
  SendMessage $0 ${WM_SETTEXT} 0 "STR:$(^UninstallBtn)"
  nsDialogs::Show
FunctionEnd

Section "Uninstall"
  StrCpy $0 $PluginFolder
  StrCpy $1 $HostFolder
  StrCpy $R0 $1
  Call un.TestHostInUse
  ${If} ${Errors}
    StrCpy $R8 "Varlune is running from $1. Quit Varlune and uninstall again; nothing was changed."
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

  Call un.UseSystemRegistry
  ReadRegStr $R3 HKLM $EntryKey "PluginFolderCreated"
  DeleteRegKey HKLM $EntryKey
  ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    Call un.HandOverRemoval
  ${Else}
    RMDir $INSTDIR ; only when empty: a file of the user's keeps it
    ${IfThen} $R3 == 1 ${|} RMDir $0 ${|}
  ${EndIf}
  SetErrorLevel ${EXIT_DONE}
SectionEnd
