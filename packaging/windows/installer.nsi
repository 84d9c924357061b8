; The Windows installer: the program, its Qt and compiler runtime, and its
; ten pictures in one folder; a Start Menu shortcut that starts it in that
; folder, where the pictures are; an uninstall entry.
;
; It installs either for the current user alone, in
; %LOCALAPPDATA%\Programs\Verlanor with the user's own shortcut and
; uninstall entry and without administrator rights, or for all users, in
; Program Files\Verlanor, for which it asks Windows for elevation when it
; does not have it. /CurrentUser and /AllUsers choose on the command line,
; and /S installs and uninstalls without a question, as school IT deploys
; software; without either switch a first install is for all users when the
; installer already runs as an administrator (as deployment tools run it),
; else for the current user. An upgrade goes to the folder of the install it
; finds in the same mode, and one moved to another folder (/D=...) removes
; the copy it replaces first, so that no orphaned copy stays behind.
;
; The uninstaller has version information of its own, so it is made in a
; pass of its own: with UNINSTALLER_BUILDER defined, this script makes a
; program that only writes desinstaller.exe beside itself, which the build
; runs once; the installer then carries that file.
;
; STAGE (the files to install), OUTFILE, VERSION, ICON, SIZE_KB and, for the
; installer, UNINSTALLER (the uninstaller made by the first pass) are given
; on the command line.
; A 64-bit installer for a 64-bit program: it runs where the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Verlanor"
!define PUBLISHER "Tavro"
!define WEBSITE "https://www.tavro.example/"
; As the desktop entry's comment says it.
!define DESCRIPTION "Découvrir les sept fonctions logiques : circuit, table de vérité et symbole"

Name "Verlanor"
BrandingText "Verlanor ${VERSION}"
OutFile "${OUTFILE}"
; Never elevated at start: only an install for all users asks for it.
RequestExecutionLevel user
ManifestSupportedOS Win10
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1036 "ProductName" "Verlanor"
VIAddVersionKey /LANG=1036 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

; Whether this process may write for all users: an administrator's
; elevated token (Windows gives a non-elevated one the rights of a user).
!macro IsAdmin RESULT
    UserInfo::GetAccountType
    Pop ${RESULT}
!macroend

; Starts this same program again, elevated, with /AllUsers before the given
; arguments, and ends this one with the elevated one's work.
!macro RunElevated PROGRAM ARGUMENTS
    ClearErrors
    ExecShellWait "runas" "${PROGRAM}" "/AllUsers ${ARGUMENTS}"
    ${If} ${Errors}
        ; ERROR_CANCELLED: no administrator agreed.
        SetErrorLevel 1223
    ${EndIf}
    Quit
!macroend

!ifdef UNINSTALLER_BUILDER

VIAddVersionKey /LANG=1036 "FileDescription" "Désinstallation de Verlanor"
VIAddVersionKey /LANG=1036 "OriginalFilename" "desinstaller.exe"
SilentInstall silent

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Section
    WriteUninstaller "$EXEDIR\desinstaller.exe"
SectionEnd

; The install this uninstaller belongs to is the one for all users when the
; machine's uninstall entry names its folder, else the current user's.
Function un.onInit
    SetRegView 64
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        SetShellVarContext all
        !insertmacro IsAdmin $1
        ${If} $1 != "Admin"
            ${GetParameters} $2
            !insertmacro RunElevated "$INSTDIR\desinstaller.exe" $2
        ${EndIf}
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Verlanor.lnk"
    ; Only the files it installed, so that nothing else in a folder the
    ; user chose goes with them; the folders go when they are left empty.
    !include "${STAGE}.uninstall.nsh"
    Delete "$INSTDIR\desinstaller.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

!else

VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Verlanor"
VIAddVersionKey /LANG=1036 "OriginalFilename" "verlanor-${VERSION}-setup.exe"

Var Mode          ; AllUsers or CurrentUser
Var ModeGiven     ; 1 when the command line or a found install chose the mode
Var GivenDir      ; the folder of /D=, or empty
Var PreviousDir   ; the folder of the install found in this mode, or empty
Var ForMe         ; the mode page's radio buttons
Var ForAll

Page custom ModePage ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

; The shell folders, the registry root (SHCTX) and the folder for $Mode.
Function ApplyMode
    ${If} $Mode == "AllUsers"
        SetShellVarContext all
        ReadRegStr $PreviousDir HKLM "${UNINSTALL_KEY}" "InstallLocation"
        StrCpy $0 "$PROGRAMFILES64\Verlanor"
    ${Else}
        SetShellVarContext current
        ReadRegStr $PreviousDir HKCU "${UNINSTALL_KEY}" "InstallLocation"
        StrCpy $0 "$LOCALAPPDATA\Programs\Verlanor"
    ${EndIf}
    ${If} $GivenDir != ""
        StrCpy $INSTDIR $GivenDir
    ${ElseIf} $PreviousDir != ""
        StrCpy $INSTDIR $PreviousDir
    ${Else}
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

; Elevated again for an install for all users, when this process is not.
Function ElevateForAllUsers
    ${If} $Mode == "AllUsers"
        !insertmacro IsAdmin $0
        ${If} $0 != "Admin"
            ${GetParameters} $1
            !insertmacro RunElevated "$EXEPATH" $1
        ${EndIf}
    ${EndIf}
FunctionEnd

Function .onInit
    SetRegView 64
    ; No InstallDir: $INSTDIR holds a folder here only when /D= gave one.
    StrCpy $GivenDir $INSTDIR
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/AllUsers" $1
    ${IfNot} ${Errors}
        StrCpy $Mode "AllUsers"
        StrCpy $ModeGiven 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/CurrentUser" $1
    ${IfNot} ${Errors}
        StrCpy $Mode "CurrentUser"
        StrCpy $ModeGiven 1
    ${EndIf}
    ${If} $Mode == ""
        ; An upgrade keeps the mode of the install it finds.
        ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $1 != ""
            StrCpy $Mode "AllUsers"
            StrCpy $ModeGiven 1
        ${ElseIf} $2 != ""
            StrCpy $Mode "CurrentUser"
            StrCpy $ModeGiven 1
        ${Else}
            !insertmacro IsAdmin $1
            ${If} $1 == "Admin"
                StrCpy $Mode "AllUsers"
            ${Else}
                StrCpy $Mode "CurrentUser"
            ${EndIf}
        ${EndIf}
    ${EndIf}
    ; Without a page to choose on, the mode is settled now.
    ${If} ${Silent}
    ${OrIf} $ModeGiven == 1
        Call ElevateForAllUsers
    ${EndIf}
    Call ApplyMode
FunctionEnd

Function ModePage
    ${If} $ModeGiven == 1
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "Type d'installation" "Choisissez pour qui installer Verlanor."
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 24u "Verlanor peut être installé pour vous seul, sans droits d'administrateur, ou pour tous les utilisateurs de cet ordinateur."
    Pop $0
    ${NSD_CreateRadioButton} 10u 32u -10u 12u "Pour moi seulement (dans mon dossier, sans droits d'administrateur)"
    Pop $ForMe
    ${NSD_CreateRadioButton} 10u 50u -10u 12u "Pour tous les utilisateurs (dans Program Files, droits d'administrateur demandés)"
    Pop $ForAll
    ${If} $Mode == "AllUsers"
        ${NSD_Check} $ForAll
    ${Else}
        ${NSD_Check} $ForMe
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function ModePageLeave
    ${NSD_GetState} $ForAll $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $Mode "AllUsers"
    ${Else}
        StrCpy $Mode "CurrentUser"
    ${EndIf}
    Call ElevateForAllUsers
    Call ApplyMode
FunctionEnd

Section
    ; An install moved to another folder takes the place of the one found:
    ; that copy goes first, by its own uninstaller, run where it lies.
    ${If} $PreviousDir != ""
    ${AndIf} $PreviousDir != $INSTDIR
    ${AndIf} ${FileExists} "$PreviousDir\desinstaller.exe"
        ExecWait '"$PreviousDir\desinstaller.exe" /S _?=$PreviousDir'
        Delete "$PreviousDir\desinstaller.exe"
        RMDir "$PreviousDir"
    ${EndIf}
    !include "${STAGE}.install.nsh"
    SetOutPath "$INSTDIR"
    File "/oname=desinstaller.exe" "${UNINSTALLER}"
    ; The working folder of a shortcut is the output path when it is made.
    CreateShortcut "$SMPROGRAMS\Verlanor.lnk" "$INSTDIR\verlanor.exe" "" "$INSTDIR\verlanor.exe" 0 \
        SW_SHOWNORMAL "" "${DESCRIPTION}"
    ${GetTime} "" "L" $0 $1 $2 $3 $4 $5 $6
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Verlanor"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${WEBSITE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallDate" "$2$1$0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\verlanor.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

!endif
