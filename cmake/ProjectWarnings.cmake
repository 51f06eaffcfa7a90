# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings are errors for the project's own code.
function(pt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
endfunction()
