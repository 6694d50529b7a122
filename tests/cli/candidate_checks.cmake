# vesk-cli list --candidates: where the missing pictures may be now. Invoked as
#   cmake -DCLI=<vesk-cli> -DEXAMPLE=<examples/JWC_TEMP.TXT> -DENV_SCRIPT=<scripts/example-env.sh>
#         -DJWW=<fixtures/jww> -DWORK=<dir> -P candidate_checks.cmake

include(${CMAKE_CURRENT_LIST_DIR}/cli_checks.cmake)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND bash ${ENV_SCRIPT} ${WORK}/prefix RESULT_VARIABLE rc OUTPUT_QUIET)
expect_equal("example-env.sh: exit status" "${rc}" "0")

function(run_list)
  run_cli(${CMAKE_COMMAND} -E env WINEPREFIX=${WORK}/prefix ${CLI} list ${ARGN})
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The example's images\plan.bmp is missing beside the drawing C:\jww\sample\example.jww: one copy
# sits in a moved folder under the drawing's folder, one beside that folder.
set(jww ${WORK}/prefix/drive_c/jww)
file(WRITE ${jww}/sample/old/images/PLAN.bmp "BM")
file(WRITE ${jww}/backup/plan.bmp "BM")

run_list(${EXAMPLE} --candidates)
expect_equal("list --candidates: exit status" "${rc}" "0")
string(CONCAT expected
  "画像参照文字数：5　ブロック内の画像参照は検索されません\n"
  "C:\\jww\\sample\\images\\photo.jpg　○\n"
  "images\\plan.bmp　×\n"
  "  → 候補: C:\\jww\\sample\\old\\images\\PLAN.bmp\n"
  "  → 候補: C:\\jww\\backup\\plan.bmp\n"
  "\\\\server\\share\\photos\\site.jpg　○※\n"
  "%temp%C__jww_sample_images_logo_bmp.bmp　○\n"
  "images\\nosize.bmp　○\n")
expect_equal("list --candidates" "${out}" "${expected}")
expect_equal("list --candidates: standard error" "${err}" "")

run_list(${EXAMPLE} --candidates --format json)
string(JSON count LENGTH "${out}" 1 candidates)
expect_equal("json candidates of plan.bmp" "${count}" "2")
string(JSON best GET "${out}" 1 candidates 0 path)
expect_equal("json best candidate" "${best}" "C:\\jww\\sample\\old\\images\\PLAN.bmp")
string(JSON place GET "${out}" 1 candidates 1 place)
expect_equal("json second candidate's place" "${place}" "parent_folder")
string(JSON mark GET "${out}" 1 mark)
expect_equal("a candidate leaves the mark" "${mark}" "×")
string(JSON found LENGTH "${out}" 0 candidates)
expect_equal("no candidates for a found picture" "${found}" "0")

run_list(${EXAMPLE} --candidates --format csv)
expect_contains("csv header" "${out}" ",hidden_layer,in_block,candidate,candidate_count,candidates_cut\n")
expect_contains("csv plan.bmp" "${out}" ",false,,C:\\jww\\sample\\old\\images\\PLAN.bmp,2,\n")

# Without --candidates nothing changes.
run_list(${EXAMPLE} --format csv)
string(FIND "${out}" "candidate_count" at)
expect_equal("csv without --candidates" "${at}" "-1")

# A limit that cuts the search short is said, in the list and on standard error.
run_list(${EXAMPLE} --candidates --candidate-depth=1)
expect_equal("depth 1: exit status" "${rc}" "0")
expect_contains("depth 1" "${out}" "  → 候補: C:\\jww\\backup\\plan.bmp\n")
string(FIND "${out}" "old\\images" at)
expect_equal("depth 1 reads no deeper" "${at}" "-1")
expect_contains("depth 1" "${out}" "候補の検索はフォルダの深さの上限で打ち切りました\n")
expect_contains("depth 1" "${err}" "folders deeper than 1 were not read (--candidate-depth)")
run_list(${EXAMPLE} --candidates --candidate-entries 2 --format json)
string(JSON cut GET "${out}" 1 candidates_cut 0)
expect_equal("json cut" "${cut}" "entries")
expect_contains("entries" "${err}" "it stopped after 2 folder entries (--candidate-entries)")

foreach(bad "--candidate-depth;-1" "--candidate-entries;0" "--candidate-seconds;nan"
            "--candidate-seconds")
  run_list(${EXAMPLE} --candidates ${bad})
  expect_equal("list --candidates ${bad}: exit status" "${rc}" "2")
endforeach()
run_list(${EXAMPLE} --candidate-depth 3)
expect_equal("a limit without --candidates: exit status" "${rc}" "2")
expect_contains("a limit without --candidates" "${err}" "the candidate limits go with --candidates")

# A project folder: every drawing's missing pictures, looked for around that drawing.
set(proj ${WORK}/project)
file(MAKE_DIRECTORY ${proj}/a)
file(COPY_FILE ${JWW}/imgtest-refs.jww ${proj}/a/imgtest-refs.jww)
file(WRITE ${proj}/a/moved/sub/pic_rel.bmp "BM")
file(WRITE ${proj}/img/pic_abs.bmp "BM")
file(CREATE_LINK / ${WORK}/prefix/dosdevices/z: SYMBOLIC)
string(REPLACE "/" "\\" windows_proj "Z:${proj}")
run_list(--recursive ${proj} --candidates)
expect_equal("list -r --candidates: exit status" "${rc}" "0")
string(CONCAT expected
  "${proj}/a/imgtest-refs.jww:\n"
  "画像参照文字数：2\n"
  "C:\\work\\img\\pic_abs.bmp　×\n"
  "  → 候補: ${windows_proj}\\img\\pic_abs.bmp\n"
  "sub\\pic_rel.bmp　×\n"
  "  → 候補: ${windows_proj}\\a\\moved\\sub\\pic_rel.bmp\n")
expect_equal("list -r --candidates" "${out}" "${expected}")
