; The Windows installer: the program, its Qt and compiler runtime, and its
; ten pictures in Program Files\Verlanor; a Start Menu shortcut that starts
; it in that folder, where the pictures are; an uninstall entry. /S installs
; and uninstalls without a question, as school IT deploys software.
; STAGE (the files to install), OUTFILE, VERSION, ICON and SIZE_KB are
; given on the command line.
; A 64-bit installer for a 64-bit program: it runs where the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "x64.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Verlanor"

Name "Verlanor"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Verlanor"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1036 "ProductName" "Verlanor"
VIAddVersionKey /LANG=1036 "CompanyName" "Tavro"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Verlanor"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Copyright 2026 Tavro"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section
    !include "${STAGE}.install.nsh"
    WriteUninstaller "$INSTDIR\desinstaller.exe"
    ; The working folder of a shortcut is the output path when it is made.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\Verlanor.lnk" "$INSTDIR\verlanor.exe" "" "$INSTDIR\verlanor.exe" 0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Verlanor"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tavro"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\verlanor.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Verlanor.lnk"
    ; Only the files it installed, so that nothing else in a folder the
    ; user chose goes with them; the folders go when they are left empty.
    !include "${STAGE}.uninstall.nsh"
    Delete "$INSTDIR\desinstaller.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
