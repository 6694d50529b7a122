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

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND bash ${ENV_SCRIPT} ${WORK}/prefix RESULT_VARIABLE rc)
expect_equal("example-env.sh: exit status" "${rc}" "0")

set(references
  "C:\\jww\\sample\\images\\photo.jpg　○\n"
  "images\\plan.bmp　×\n"
  "\\\\server\\share\\photos\\site.jpg　○※\n"
  "%temp%C__jww_sample_images_logo_bmp.bmp　○\n"
  "images\\nosize.bmp　○\n")
string(CONCAT saved "画像参照文字数：5\n" ${references})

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
             "指定された自動保存フォルダが存在しません。確認して下さい。\n")
string(REPLACE "%temp%C__jww_sample_images_logo_bmp.bmp　○" "%temp%C__jww_sample_images_logo_bmp.bmp　×"
       missing "${saved}")
expect_equal("list without auto-save folder" "${out}" "${missing}")

run_list(${WORK}/missing.txt)
expect_equal("list missing file: exit status" "${rc}" "2")
run_list(${EXAMPLE} --frobnicate)
expect_equal("list unknown option: exit status" "${rc}" "2")
file(REMOVE_RECURSE ${WORK})
