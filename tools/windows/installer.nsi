; The Windows installer of vfd-service: the programs and their DLLs under
; Program Files, a Start-menu entry and an uninstaller (also listed under
; Apps & features). makensis -DVERSION=... -DSOURCE=folder -DOUTFILE=setup.exe
Unicode true
!include "MUI2.nsh"

Name "VFD service tool ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\VFD service tool"
InstallDirRegKey HKLM "Software\VFD service tool" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VFD service tool"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Install"
  SetRegView 64
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\VFD service tool"
  CreateShortcut "$SMPROGRAMS\VFD service tool\VFD service tool.lnk" "$INSTDIR\vfd-service.exe"
  CreateShortcut "$SMPROGRAMS\VFD service tool\Uninstall.lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "Software\VFD service tool" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "VFD service tool"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vfd-service.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  Delete "$SMPROGRAMS\VFD service tool\VFD service tool.lnk"
  Delete "$SMPROGRAMS\VFD service tool\Uninstall.lnk"
  RMDir "$SMPROGRAMS\VFD service tool"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\VFD service tool"
SectionEnd
