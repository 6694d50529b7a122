@REM #jww
@REM #cd
@REM #hc ‰æ‘œQÆ‚ğ’²‚×‚é”ÍˆÍ‚ğ‘I‘ğ‚µ‚Ä‚­‚¾‚³‚¢
@REM #e
@echo off
REM Vesk for Jw_cad on Windows: keep this BAT beside Vesk.exe, which reads the selection from
REM JWC_TEMP.TXT in its own folder.
REM Jw_cad reads a line whose first 10 bytes hold a "#" as a control line; those are:
REM   jww  this BAT is an external transformation of Jw_cad for Windows;
REM   cd   run it in its own folder, and write the selection to JWC_TEMP.TXT beside it;
REM   hc   the prompt while the user selects the range whose picture references Vesk lists;
REM   e    the end of the control lines.
REM Vesk only reads JWC_TEMP.TXT. It still begins with "hq" when this BAT ends, so Jw_cad leaves
REM the drawing as it was.
start "" /wait "%~dp0Vesk.exe"
