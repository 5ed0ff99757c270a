# Manual pages made at build time from a program's --help and --version (help2man), so that they
# always tell the options the program really has.
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(WARNING "help2man not found: no manual pages (scripts/install-deps installs it)")
endif()

# orvalis_man_page(TARGET SUMMARY [INCLUDE FILE]): man/TARGET.1.gz in the build folder, installed
# into man1. FILE adds sections that --help has no room for (help2man's --include).
function(orvalis_man_page target summary)
  cmake_parse_arguments(M "" "INCLUDE" "" ${ARGN})
  if(NOT HELP2MAN)
    return()
  endif()
  set(include_option)
  if(M_INCLUDE)
    set(include_option --include=${M_INCLUDE})
  endif()
  set(page ${CMAKE_BINARY_DIR}/man/${target}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    # Started by its bare name, so that the usage line names the program and not the build folder.
    COMMAND ${CMAKE_COMMAND} -E env "PATH=$<TARGET_FILE_DIR:${target}>:/usr/bin:/bin" LC_ALL=C.UTF-8
            QT_QPA_PLATFORM=offscreen
            ${HELP2MAN} --no-info --no-discard-stderr --section=1 --name=${summary} --output=${page} ${include_option} ${target}
    COMMAND gzip -9nf ${page}
    DEPENDS ${target} ${M_INCLUDE}
    COMMENT "Writing the manual page of ${target}"
    VERBATIM)
  add_custom_target(${target}_man ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
