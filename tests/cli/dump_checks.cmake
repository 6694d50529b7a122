# Runs vesk-cli dump end to end. Invoked as
#   cmake -DCLI=<vesk-cli> -DEXAMPLE=<examples/JWC_TEMP.TXT> -DHOST=<fixtures/host> -DWORK=<dir> -P dump_checks.cmake

include(${CMAKE_CURRENT_LIST_DIR}/cli_checks.cmake)

function(expect_json what path expected)
  string(JSON value GET "${out}" ${path})
  expect_equal("${what}" "${value}" "${expected}")
endfunction()

# The example: container values under the field names, texts in UTF-8.
run_cli(${CLI} dump ${EXAMPLE})
expect_equal("dump example: exit status" "${rc}" "0")
expect_json("ZumenFile" "ZumenFile" "C:\\jww\\sample\\example.jww")
expect_json("LGrpScale[1]" "LGrpScale;1" "50.0")
expect_json("EntLineN" "EntLineN" "10")
expect_json("EntNo[0]" "EntNo;0" "[ 1, 0 ]")
expect_json("IPoints[2].no" "IPoints;2;no" "3")
expect_json("IPoints[2].sta" "IPoints;2;sta" "2")
expect_json("EntText[0].st" "EntText;0;st" "事務所　Ａ棟")
expect_json("EntText[0].att.Col" "EntText;0;att;Col" "3")
expect_json("EntDim[0].lin.x2" "EntDim;0;lin;x2" "20000.0")
string(JSON rgb_count LENGTH "${out}" RGB)
expect_equal("RGB entries" "${rgb_count}" "356")
string(JSON layer_count LENGTH "${out}" LayName)
expect_equal("LayName entries" "${layer_count}" "256")

# Numbers are written so that they read back exactly; CP932 "～" (81 60) is U+FF5E.
run_cli(${CLI} dump ${HOST}/images-unpacked.txt)
expect_equal("dump host file: exit status" "${rc}" "0")
string(FIND "${out}" "\"x1\": -16250.2189308731," at)
if(at EQUAL -1)
  message(FATAL_ERROR "the first segment's x1 is not written as -16250.2189308731")
endif()
string(FIND "${out}" "imgtest～分離画像" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the unpacked image folder name is not in the output")
endif()

# Extents hold every text's drawn box: the notes at the right of the dome
# sheet end at x 342.05 (their base points at 198.52); on the sky-factor
# sheet every text lies inside the lines and circles.
function(expect_in_output what text)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: '${text}' is not in the output")
  endif()
endfunction()
run_cli(${CLI} dump ${HOST}/dome-roof-notes.txt)
expect_in_output("dome extents" "\"ZahyoMinX\": -214.29764767131053,")
expect_in_output("dome extents" "\"ZahyoMinY\": -108.9586888647,")
expect_in_output("dome extents" "\"ZahyoMaxX\": 342.0498397304675,")
expect_in_output("dome extents" "\"ZahyoMaxY\": 224.971812535574")
run_cli(${CLI} dump ${HOST}/sky-factor-table.txt)
expect_in_output("sky extents" "\"ZahyoMinX\": -537.04112117539,")
expect_in_output("sky extents" "\"ZahyoMaxX\": 548.55251401766,")

# A missing or unreadable file: a message naming it, exit status 2.
run_cli(${CLI} dump ${WORK}/missing/JWC_TEMP.TXT)
expect_equal("dump missing: exit status" "${rc}" "2")
string(FIND "${err}" "${WORK}/missing/JWC_TEMP.TXT" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the message does not name the missing file: ${err}")
endif()
file(MAKE_DIRECTORY ${WORK})
# UTF-8 byte-order mark, then a byte that is not UTF-8.
execute_process(COMMAND printf "\\357\\273\\277ci 1 2 3\\303" OUTPUT_FILE ${WORK}/bad.txt)
run_cli(${CLI} dump ${WORK}/bad.txt)
expect_equal("dump undecodable: exit status" "${rc}" "2")
string(FIND "${err}" "bad.txt: cannot be read" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the message does not say the file cannot be read: ${err}")
endif()

# Usage.
run_cli(${CLI} --help)
expect_equal("--help: exit status" "${rc}" "0")
string(FIND "${out}" "dump [FILE]" at)
if(at EQUAL -1)
  message(FATAL_ERROR "--help does not explain dump: ${out}")
endif()
run_cli(${CLI} frobnicate)
expect_equal("unknown command: exit status" "${rc}" "2")
run_cli(${CLI} dump a b)
expect_equal("two files: exit status" "${rc}" "2")

# Without FILE: JWC_TEMP.TXT beside the executable.
file(COPY ${CLI} DESTINATION ${WORK}/exe)
file(COPY ${EXAMPLE} DESTINATION ${WORK}/exe)
get_filename_component(cli_name ${CLI} NAME)
run_cli(${WORK}/exe/${cli_name} dump)
expect_equal("dump beside the executable: exit status" "${rc}" "0")
expect_json("default file EntLineN" "EntLineN" "10")
file(REMOVE_RECURSE ${WORK})
