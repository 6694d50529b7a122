@REM Vesk 画像参照チェック（範囲選択）
@echo off
REM #jww
REM #cd
REM #hf
REM #h1
REM #hc 画像参照を調べる範囲を選択してください
REM #g1
REM #gn
REM #zs
REM #zz
REM #zw
REM #zc
REM #e
REM Vesk for Jw_cad on Windows: lists the pictures that the selected range references. Keep this
REM BAT beside Vesk.exe; Jw_cad writes the selection to JWC_TEMP.TXT beside it.
REM The control lines above ask for the drawing's file name (hf), a range (h1, with the prompt
REM hc), every layer group (g1) and the layer names, paper size, attributes, widths and text
REM anchors (gn zs zz zw zc). Vesk only reads JWC_TEMP.TXT: it still begins with "hq" when this
REM BAT ends, so Jw_cad leaves the drawing as it was.
start "" /wait "%~dp0Vesk.exe"
