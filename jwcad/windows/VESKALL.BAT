@REM Vesk 画像参照チェック（図面全体）
@echo off
REM #jww
REM #cd
REM #hf
REM #h4
REM #g1
REM #gn
REM #zs
REM #zz
REM #zw
REM #zc
REM #e
REM Vesk for Jw_cad on Windows: lists the pictures that the whole drawing references, with no
REM range to select (h4: everything Jw_cad can read, in every layer group). Keep this BAT beside
REM Vesk.exe; Jw_cad writes the drawing to JWC_TEMP.TXT beside it. Vesk only reads JWC_TEMP.TXT,
REM so Jw_cad leaves the drawing as it was.
start "" /wait "%~dp0Vesk.exe"
