# SPDX-License-Identifier: GPL-3.0-or-later
# The project's own code builds with a strict set of warnings. They become
# errors only where we build to test (the test command and CI turn
# PT_WERROR on); a user or packager on a newer compiler is never stopped by
# a harmless new warning.
option(PT_WERROR "Treat compiler warnings as errors" OFF)
function(pt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  if(PT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
