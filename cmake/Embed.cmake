# tolvane_embed(<target> <function> <dir>): compiles every file under <dir> into <target>, listed
# by `std::span<const engine::EmbeddedFile> <function>()`, each named by its path below <dir>.
function(tolvane_embed target function dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -DDIR=${dir} -DFUNCTION=${function} -DOUTPUT=${output}
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake"
    DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake"
    COMMENT "Embedding ${dir}")
  target_sources(${target} PRIVATE "${output}")
endfunction()
