# Runs vesk-cli list end to end in the example's host environment. Invoked as
#   cmake -DCLI=<vesk-cli> -DEXAMPLE=<examples/JWC_TEMP.TXT> -DENV_SCRIPT=<scripts/example-env.sh>
#         -DWORK=<dir> -P list_checks.cmake

function(run_list)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${WORK}/prefix ${CLI} list ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: got\n${actual}\nexpected\n${expected}")
  endif()
endfunction()

function(expect_contains what text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no\n${part}\nin\n${text}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND bash ${ENV_SCRIPT} ${WORK}/prefix RESULT_VARIABLE rc)
expect_equal("example-env.sh: exit status" "${rc}" "0")

set(references
  "C:\\jww\\sample\\images\\photo.jpg　○\n"
  "images\\plan.bmp　×\n"
  "\\\\server\\share\\photos\\site.jpg　○※\n"
  "%temp%C__jww_sample_images_logo_bmp.bmp　○\n"
  "images\\nosize.bmp　○\n")
# The example's selection holds a block: the header says that blocks were not searched.
string(CONCAT saved "画像参照文字数：5　ブロック内の画像参照は検索されません\n" ${references})

run_list(${EXAMPLE})
expect_equal("list example: exit status" "${rc}" "0")
expect_equal("list example" "${out}" "${saved}")
expect_equal("list example: standard error" "${err}" "")

# The same selection from an unsaved drawing: relative names cannot be located.
string(REPLACE "images\\plan.bmp　×" "images\\plan.bmp　？" unsaved "${saved}")
string(REPLACE "images\\nosize.bmp　○" "images\\nosize.bmp　？" unsaved "${unsaved}")
run_list(${WORK}/prefix/unsaved/JWC_TEMP.TXT)
expect_equal("list unsaved" "${out}" "${unsaved}")

# The four labels come first: drawing file, host program, auto-save folder, packing folder.
run_list(${EXAMPLE} --labels)
string(REGEX MATCH "^C:\\\\jww\\\\sample\\\\example\\.jww\nC:\\\\JWW\\\\Jw_win\\.exe\nC:\\\\jww\\\\autosave\\\\\n[0-9]+-[0-9]+-001\n"
       labels "${out}")
if(labels STREQUAL "")
  message(FATAL_ERROR "list --labels does not begin with the four labels:\n${out}")
endif()

# No auto-save folder: the message on standard error, and the list all the same.
file(REMOVE_RECURSE ${WORK}/prefix/drive_c/jww/autosave)
run_list(${EXAMPLE})
expect_equal("list without auto-save folder: exit status" "${rc}" "0")
expect_equal("list without auto-save folder: message" "${err}"
             "vesk-cli: list: the auto-save folder \"C:\\jww\\autosave\\\" does not exist (指定された自動保存フォルダが存在しません。確認して下さい。)\n")
string(REPLACE "%temp%C__jww_sample_images_logo_bmp.bmp　○" "%temp%C__jww_sample_images_logo_bmp.bmp　×"
       missing "${saved}")
expect_equal("list without auto-save folder" "${out}" "${missing}")

run_list(${WORK}/missing.txt)
expect_equal("list missing file: exit status" "${rc}" "2")
run_list(${EXAMPLE} --frobnicate)
expect_equal("list unknown option: exit status" "${rc}" "2")
run_list(${EXAMPLE} --format xml)
expect_equal("list unknown format: exit status" "${rc}" "2")
run_list(${EXAMPLE} --format)
expect_equal("list format without value: exit status" "${rc}" "2")
run_list(${EXAMPLE} --format json --labels)
expect_equal("list labels with json: exit status" "${rc}" "2")

# Rebuild the environment: everything but images\plan.bmp is there again.
execute_process(COMMAND bash ${ENV_SCRIPT} ${WORK}/prefix RESULT_VARIABLE rc)
expect_equal("example-env.sh again: exit status" "${rc}" "0")

# JSON: one object per reference, read back field by field.
run_list(${EXAMPLE} --format=json)
expect_equal("list json: exit status" "${rc}" "0")
string(JSON count LENGTH "${out}")
expect_equal("list json: records" "${count}" "5")
string(JSON plan GET "${out}" 1)
foreach(field text kind tested_path mark reason width height ring_x ring_y)
  string(JSON value_${field} GET "${plan}" ${field})
endforeach()
expect_equal("json text" "${value_text}" "images\\plan.bmp")
expect_equal("json kind" "${value_kind}" "relative")
expect_equal("json tested_path" "${value_tested_path}" "C:\\jww\\sample\\images\\plan.bmp")
expect_equal("json mark" "${value_mark}" "×")
expect_equal("json reason" "${value_reason}" "file_not_found")
expect_equal("json width" "${value_width}" "30.0")
expect_equal("json ring_x" "${value_ring_x}" "5000.0")
string(JSON host_path GET "${plan}" host_path)
string(FIND "${host_path}" "${WORK}/prefix/" at)
expect_equal("json host_path lies in the prefix" "${at}" "0")
string(JSON has_file ERROR_VARIABLE no_file GET "${plan}" file)
if(NOT no_file)
  message(FATAL_ERROR "a single file's records carry the file: ${plan}")
endif()

# --fail-on-missing gates a script: 1 while a picture is missing or undecidable, 0 when all are
# there.
run_list(${EXAMPLE} --fail-on-missing)
expect_equal("fail-on-missing with a missing picture" "${rc}" "1")
expect_equal("fail-on-missing keeps the list" "${out}" "${saved}")
run_list(${WORK}/prefix/unsaved/JWC_TEMP.TXT --format csv --fail-on-missing)
expect_equal("fail-on-missing with undecidable pictures" "${rc}" "1")
file(WRITE ${WORK}/prefix/drive_c/jww/sample/images/plan.bmp "placeholder")
run_list(${EXAMPLE} --fail-on-missing)
expect_equal("fail-on-missing with every picture there" "${rc}" "0")

# Several files: the file in every record, one summary line per file on standard error, and an
# unreadable file reported without losing the others.
run_list(${EXAMPLE} ${WORK}/prefix/unsaved/JWC_TEMP.TXT ${WORK}/missing.txt --format csv)
expect_equal("several files with a missing one: exit status" "${rc}" "2")
# CMake drops the CR of CR LF from a program's output; the writers' own test checks the line ends.
string(REGEX MATCHALL "[^\n]*\n" rows "${out}")
list(LENGTH rows row_count)
expect_equal("csv rows of two files" "${row_count}" "11")
list(GET rows 0 header)
expect_equal("csv header" "${header}"
             "file,text,kind,tested_path,host_path,mark,reason,width,height,ring_x,ring_y,hidden_layer,in_block\n")
list(GET rows 7 unsaved_plan)
string(FIND "${unsaved_plan}" "${WORK}/prefix/unsaved/JWC_TEMP.TXT,images\\plan.bmp,relative_unsaved,,,？,unsaved_drawing,30.0,30.0,5000.0,3500.0,false,\n" at)
expect_equal("csv row of the unsaved drawing" "${at}" "0")
expect_contains("summary of the example" "${err}"
                "${EXAMPLE}: references 5, found 5, missing 0, undecidable 0\n")
expect_contains("summary of the unsaved drawing" "${err}"
                "unsaved/JWC_TEMP.TXT: references 5, found 3, missing 0, undecidable 2\n")
expect_contains("the missing file is reported" "${err}" "missing.txt: no such file")

# Without a .jww association: packed pictures cannot be located, until Jw_win.exe sits beside the
# exchange file; the host program label says where it was found.
file(REMOVE ${WORK}/prefix/system.reg)
file(COPY ${EXAMPLE} DESTINATION ${WORK}/prefix/drive_c/jww/bat)
set(copied ${WORK}/prefix/drive_c/jww/bat/JWC_TEMP.TXT)
run_list(${copied} --format json)
string(JSON packed_reason GET "${out}" 3 reason)
expect_equal("packed picture without a host program" "${packed_reason}" "host_program_unknown")
file(WRITE ${WORK}/prefix/drive_c/jww/bat/Jw_win.exe "")
file(COPY ${WORK}/prefix/drive_c/jww/jw_win.jwf DESTINATION ${WORK}/prefix/drive_c/jww/bat)
run_list(${copied} --labels)
expect_equal("host beside the exchange file: exit status" "${rc}" "0")
string(REGEX MATCH "^[^\n]*\n([^\n]*)\n" labels "${out}")
expect_equal("host beside the exchange file: label" "${CMAKE_MATCH_1}"
             "C:\\jww\\bat\\Jw_win.exe（関連付けなし：交換ファイルのフォルダ）")
expect_contains("the packed picture is found through the copied host" "${out}"
                "%temp%C__jww_sample_images_logo_bmp.bmp　○")
file(REMOVE_RECURSE ${WORK})
