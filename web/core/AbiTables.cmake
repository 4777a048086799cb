# abi_tables_for(<target>): gives the target, which compiles tools_abi.cpp,
# the table of enumerators that abi_tables.cmake writes from the headers.
set(ABI_TABLES_DIR ${CMAKE_CURRENT_LIST_DIR})
function(abi_tables_for target source_root)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/abi_tables/abi_tables.inc)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${source_root} -DABI_HEADER=${ABI_TABLES_DIR}/drill_abi.h
            -DTOOLS_HEADER=${ABI_TABLES_DIR}/tools_abi.h
            -DOUTPUT=${output} -P ${ABI_TABLES_DIR}/abi_tables.cmake
    DEPENDS ${ABI_TABLES_DIR}/abi_tables.cmake ${ABI_TABLES_DIR}/drill_abi.h ${ABI_TABLES_DIR}/tools_abi.h
            ${source_root}/session/mark.h ${source_root}/session/drill.h ${source_root}/session/keyboard.h ${source_root}/form/controls.h
            ${source_root}/session/review.h
    COMMENT "Listing the enumerators that the web page reads from the core")
  target_sources(${target} PRIVATE ${output})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/abi_tables)
endfunction()
