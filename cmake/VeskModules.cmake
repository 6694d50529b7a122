# vesk_module(NAME [DEPS other ...]): the sources of src/NAME/ as static library vesk_NAME.
set(VESK_CORE_MODULES "" CACHE INTERNAL "")

function(vesk_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  set(target vesk_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(${target} PUBLIC vesk_${dep})
  endforeach()
  if(name STREQUAL "platform" AND NOT WIN32)
    # glibc provides iconv; other systems need the separate library.
    find_package(Iconv REQUIRED)
    target_link_libraries(${target} PUBLIC Iconv::Iconv)
  endif()
  set(VESK_CORE_MODULES ${VESK_CORE_MODULES} ${target} CACHE INTERNAL "")
endfunction()
