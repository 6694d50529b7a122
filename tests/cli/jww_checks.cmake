# vesk-cli on Jw_cad drawing files (.jww), recognised by their signature. Invoked as
#   cmake -DCLI=<vesk-cli> -DJWW=<fixtures/jww> -DWORK=<dir> -P jww_checks.cmake

include(${CMAKE_CURRENT_LIST_DIR}/cli_checks.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# dump: the drawing's entities at the exchange file's scale, and its own path.
# Without a Wine prefix no drive holds the drawing: its name is the host path.
run_cli(${CMAKE_COMMAND} -E env WINEPREFIX=${WORK}/no-prefix ${CLI} dump ${JWW}/Test1.jww)
expect_equal("dump Test1.jww: exit status" "${rc}" "0")
string(JSON lines GET "${out}" EntLineN)
expect_equal("Test1.jww lines" "${lines}" "1642")
string(JSON zumen GET "${out}" ZumenFile)
expect_equal("Test1.jww ZumenFile" "${zumen}" "${JWW}/Test1.jww")

# Detection is by content, not by name.
file(COPY_FILE ${JWW}/Test2.jww ${WORK}/drawing.txt)
run_cli(${CLI} dump ${WORK}/drawing.txt)
expect_equal("dump drawing.txt: exit status" "${rc}" "0")
string(JSON lines GET "${out}" EntLineN)
expect_equal("drawing.txt lines" "${lines}" "38")

# list: the references of the drawing.
run_cli(${CLI} list ${JWW}/imgtest-refs.jww)
expect_equal("list imgtest-refs.jww: exit status" "${rc}" "0")
expect_contains("list imgtest-refs.jww" "${out}" "画像参照文字数：2\n")
expect_contains("list imgtest-refs.jww" "${out}" "C:\\work\\img\\pic_abs.bmp")
expect_contains("list imgtest-refs.jww" "${out}" "sub\\pic_rel.bmp")

# A picture inside a block: listed where the block puts it and marked as such; the exchange file
# Jw_cad wrote for the same drawing holds only the block's record and says that blocks were not
# searched.
run_cli(${CMAKE_COMMAND} -E env WINEPREFIX=${WORK}/no-prefix ${CLI} list ${JWW}/imgtest-block.jww)
expect_equal("list imgtest-block.jww: exit status" "${rc}" "0")
expect_contains("list imgtest-block.jww" "${out}" "画像参照文字数：2\n")
expect_contains("list imgtest-block.jww" "${out}" "C:\\work\\img\\pic_abs.bmp　×（ブロック内）\n")
run_cli(${CLI} list --format json ${JWW}/imgtest-block.jww)
string(JSON block GET "${out}" 1 in_block)
expect_equal("imgtest-block.jww in_block" "${block}" "BLKIMG")
string(JSON block GET "${out}" 0 in_block)
expect_equal("imgtest-block.jww in_block outside" "${block}" "")
run_cli(${CLI} list --format csv ${JWW}/imgtest-block.jww)
expect_contains("list --format csv imgtest-block.jww" "${out}" ",hidden_layer,in_block")
expect_contains("list --format csv imgtest-block.jww" "${out}" ",false,BLKIMG")
run_cli(${CLI} list ${JWW}/imgtest-block.exchange.txt)
expect_contains("list imgtest-block.exchange.txt" "${out}"
  "画像参照文字数：1　ブロック内の画像参照は検索されません\n")

# render: a picture of the drawing.
run_cli(${CLI} render ${JWW}/Test3.jww -o ${WORK}/test3.png)
expect_equal("render Test3.jww: exit status" "${rc}" "0")
if(NOT EXISTS ${WORK}/test3.png)
  message(FATAL_ERROR "render Test3.jww wrote no picture")
endif()

# A cut-off drawing: a message naming the file and the offset, exit status 2, no output.
file(READ ${JWW}/Test1.jww head LIMIT 20000 HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" head "${head}")
execute_process(COMMAND printf "${head}" OUTPUT_FILE ${WORK}/cut.jww)
run_cli(${CLI} dump ${WORK}/cut.jww)
expect_equal("dump cut.jww: exit status" "${rc}" "2")
expect_equal("dump cut.jww: output" "${out}" "")
expect_contains("dump cut.jww" "${err}" "${WORK}/cut.jww: byte ")

# A project folder checked recursively in a Wine-style prefix: C: holds the absolute picture, Z:
# is the root as in every prefix, so the drawings' relative references resolve beside them.
set(prefix ${WORK}/prefix)
set(proj ${WORK}/project)
file(MAKE_DIRECTORY ${prefix}/drive_c/work/img ${prefix}/dosdevices ${proj}/a/sub ${proj}/b)
file(CREATE_LINK ../drive_c ${prefix}/dosdevices/c: SYMBOLIC)
file(CREATE_LINK / ${prefix}/dosdevices/z: SYMBOLIC)
file(WRITE ${prefix}/drive_c/work/img/pic_abs.bmp "BM")
file(WRITE ${proj}/a/sub/pic_rel.bmp "BM")
file(COPY_FILE ${JWW}/imgtest-refs.jww ${proj}/a/imgtest-refs.jww)
file(COPY_FILE ${JWW}/imgtest-packed.jww ${proj}/b/PACKED.JWW)
file(COPY_FILE ${JWW}/Test1.jww ${proj}/b/Test1.jww)
file(COPY_FILE ${JWW}/imgtest-separated.jww ${proj}/separated.jww)
file(COPY_FILE ${WORK}/cut.jww ${proj}/cut.jww)
file(WRITE ${proj}/notes.txt "not a drawing")

function(run_list)
  run_cli(${CMAKE_COMMAND} -E env WINEPREFIX=${prefix} ${CLI} list ${ARGN})
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_list(--recursive ${proj})
expect_equal("list --recursive with a cut-off drawing: exit status" "${rc}" "2")
string(CONCAT expected
  "${proj}/a/imgtest-refs.jww:\n"
  "画像参照文字数：2\n"
  "C:\\work\\img\\pic_abs.bmp　○\n"
  "sub\\pic_rel.bmp　○\n"
  "\n${proj}/b/PACKED.JWW:\n"
  "画像参照文字数：2\n"
  "%temp%C__work_img_pic_abs_bmp.bmp　○\n"
  "%temp%sub_pic_rel_bmp.bmp　○\n"
  "\n${proj}/b/Test1.jww:\n"
  "画像参照文字数：0\n"
  "\n${proj}/separated.jww:\n"
  "画像参照文字数：2\n"
  "C:\\work\\img\\imgtest～分離画像\\C__work_img_pic_abs_bmp.bmp　×\n"
  "C:\\work\\img\\imgtest～分離画像\\sub_pic_rel_bmp.bmp　×\n")
expect_equal("list --recursive" "${out}" "${expected}")
expect_contains("progress" "${err}" "[1/5] ${proj}/a/imgtest-refs.jww: references 2, found 2")
expect_contains("progress" "${err}" "[2/5] ${proj}/b/PACKED.JWW: references 2, found 2, missing 0, undecidable 0, packed in the drawing 2\n")
expect_contains("cut-off drawing" "${err}" "vesk-cli: ${proj}/cut.jww: byte ")
expect_contains("summary" "${err}"
  "drawings 4, unreadable 1, references 6, found 4, missing 2, undecidable 0, packed in the drawing 2\n")

file(REMOVE ${proj}/cut.jww)
run_list(-r ${proj} --format csv)
expect_equal("list -r csv: exit status" "${rc}" "0")
expect_contains("csv packed row" "${out}"
  "${proj}/b/PACKED.JWW,%temp%C__work_img_pic_abs_bmp.bmp,packed,,,○,packed_in_drawing,100.0,75.0,")
string(REPLACE "/" "\\" windows_proj "${proj}")
expect_contains("csv relative row" "${out}"
  "${proj}/a/imgtest-refs.jww,sub\\pic_rel.bmp,relative,Z:${windows_proj}\\a\\sub\\pic_rel.bmp,")
run_list(-r ${proj} --fail-on-missing)
expect_equal("list -r --fail-on-missing: exit status" "${rc}" "1")
file(REMOVE ${proj}/separated.jww)
run_list(-r ${proj} --fail-on-missing --format json)
expect_equal("list -r --fail-on-missing, all found: exit status" "${rc}" "0")
string(JSON records LENGTH "${out}")
expect_equal("json records" "${records}" "4")

run_list(--recursive ${WORK}/no-such-folder)
expect_equal("list --recursive on a missing folder: exit status" "${rc}" "2")
expect_contains("missing folder" "${err}" "${WORK}/no-such-folder: no such folder")
run_list(--recursive)
expect_equal("list --recursive without a folder: exit status" "${rc}" "2")
