# vesk-cli on Jw_cad drawing files (.jww), recognised by their signature. Invoked as
#   cmake -DCLI=<vesk-cli> -DJWW=<fixtures/jww> -DWORK=<dir> -P jww_checks.cmake

include(${CMAKE_CURRENT_LIST_DIR}/cli_checks.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# dump: the drawing's entities at the exchange file's scale, and its own path.
run_cli(${CLI} dump ${JWW}/Test1.jww)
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
