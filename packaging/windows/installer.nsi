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
; It speaks French or English, as its MUI pages and its own texts (the
; LangStrings below) do. A first install asks which, the user's Windows
; language chosen already, or French where that is neither; /LANG=1036 or
; /LANG=1033 chooses on the command line, and an upgrade keeps the language
; of the install it finds. The uninstall entry keeps it (its Language, as
; Windows Installer writes it), and the uninstaller speaks it.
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

Name "Verlanor"
BrandingText "Verlanor ${VERSION}"
OutFile "${OUTFILE}"
; Never elevated at start: only an install for all users asks for it.
RequestExecutionLevel user
ManifestSupportedOS Win10
VIProductVersion "${VERSION}.0.0"

; The version information of this program in one language (1036 French,
; 1033 English), which Explorer shows in the user's own where it can.
!macro VersionInformation LANGID DESCRIPTION FILENAME
    VIAddVersionKey /LANG=${LANGID} "ProductName" "Verlanor"
    VIAddVersionKey /LANG=${LANGID} "CompanyName" "${PUBLISHER}"
    VIAddVersionKey /LANG=${LANGID} "FileDescription" "${DESCRIPTION}"
    VIAddVersionKey /LANG=${LANGID} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANGID} "ProductVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANGID} "LegalCopyright" "Copyright 2026 ${PUBLISHER}"
    VIAddVersionKey /LANG=${LANGID} "OriginalFilename" "${FILENAME}"
!macroend

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The language dialog comes before a language is chosen: it asks in both.
!define MUI_LANGDLL_WINDOWTITLE "Verlanor"
!define MUI_LANGDLL_INFO "Choisissez une langue.$\r$\nPlease select a language."
; Both, whatever the code page of the system: the installer is Unicode.
!define MUI_LANGDLL_ALLLANGUAGES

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
    ExecShellWait "runas" "${PROGRAM}" "/AllUsers /LANG=$LANGUAGE ${ARGUMENTS}"
    ${If} ${Errors}
        ; ERROR_CANCELLED: no administrator agreed.
        SetErrorLevel 1223
    ${EndIf}
    Quit
!macroend

!ifdef UNINSTALLER_BUILDER

!insertmacro VersionInformation 1036 "Désinstallation de Verlanor" "desinstaller.exe"
!insertmacro VersionInformation 1033 "Verlanor Uninstall" "desinstaller.exe"
SilentInstall silent

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one where the user's is neither.
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "English"

Section
    WriteUninstaller "$EXEDIR\desinstaller.exe"
SectionEnd

; The install this uninstaller belongs to is the one for all users when the
; machine's uninstall entry names its folder, else the current user's; it
; speaks the language that install was made in.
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
    ClearErrors
    ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "Language"
    ${IfNot} ${Errors}
        StrCpy $LANGUAGE $0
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

!insertmacro VersionInformation 1036 "Installation de Verlanor" "verlanor-${VERSION}-setup.exe"
!insertmacro VersionInformation 1033 "Verlanor Setup" "verlanor-${VERSION}-setup.exe"

Var Mode          ; AllUsers or CurrentUser
Var ModeGiven     ; 1 when the command line or a found install chose the mode
Var GivenDir      ; the folder of /D=, or empty
Var PreviousDir   ; the folder of the install found in this mode, or empty
Var ForMe         ; the mode page's radio buttons
Var ForAll

Page custom ModePage ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The first language is the one where the user's is neither.
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "English"
; Shown first, so it comes first in the solid archive.
!insertmacro MUI_RESERVEFILE_LANGDLL

; The installer's own texts, in each of its languages: the mode page's, and
; the shortcut's description, as the desktop entry's comment says it.
LangString ModeTitle ${LANG_FRENCH} "Type d'installation"
LangString ModeTitle ${LANG_ENGLISH} "Installation type"
LangString ModeSubtitle ${LANG_FRENCH} "Choisissez pour qui installer Verlanor."
LangString ModeSubtitle ${LANG_ENGLISH} "Choose who Verlanor is installed for."
LangString ModeText ${LANG_FRENCH} "Verlanor peut être installé pour vous seul, sans droits d'administrateur, ou pour tous les utilisateurs de cet ordinateur."
LangString ModeText ${LANG_ENGLISH} "Verlanor can be installed for you alone, without administrator rights, or for all users of this computer."
LangString ForMeText ${LANG_FRENCH} "Pour moi seulement (dans mon dossier, sans droits d'administrateur)"
LangString ForMeText ${LANG_ENGLISH} "Just for me (in my own folder, without administrator rights)"
LangString ForAllText ${LANG_FRENCH} "Pour tous les utilisateurs (dans Program Files, droits d'administrateur demandés)"
LangString ForAllText ${LANG_ENGLISH} "For all users (in Program Files; administrator rights are asked for)"
LangString ShortcutDescription ${LANG_FRENCH} "Découvrir les sept fonctions logiques : circuit, table de vérité et symbole"
LangString ShortcutDescription ${LANG_ENGLISH} "Learn the seven basic logic functions: circuit, truth table and symbol"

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
    Call ChooseLanguage
    ; Without a page to choose on, the mode is settled now.
    ${If} ${Silent}
    ${OrIf} $ModeGiven == 1
        Call ElevateForAllUsers
    ${EndIf}
    Call ApplyMode
FunctionEnd

; The language: the one /LANG= gives, else that of the install found in this
; mode, else the user's choice, which starts at the user's own language
; (NSIS's choice, French where it is neither) and is not asked when silent.
Function ChooseLanguage
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/LANG=" $1
    ${IfNot} ${Errors}
        StrCpy $LANGUAGE $1
        Return
    ${EndIf}
    ${If} $Mode == "AllUsers"
        ReadRegDWORD $1 HKLM "${UNINSTALL_KEY}" "Language"
    ${Else}
        ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "Language"
    ${EndIf}
    ${If} $1 != ""
        StrCpy $LANGUAGE $1
        Return
    ${EndIf}
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function ModePage
    ${If} $ModeGiven == 1
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "$(ModeTitle)" "$(ModeSubtitle)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 24u "$(ModeText)"
    Pop $0
    ${NSD_CreateRadioButton} 10u 32u -10u 12u "$(ForMeText)"
    Pop $ForMe
    ${NSD_CreateRadioButton} 10u 50u -10u 12u "$(ForAllText)"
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
        SW_SHOWNORMAL "" "$(ShortcutDescription)"
    ${GetTime} "" "L" $0 $1 $2 $3 $4 $5 $6
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Verlanor"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${WEBSITE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallDate" "$2$1$0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\verlanor.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "Language" $LANGUAGE
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

!endif
