# The sanitizers' options of every sanitized run (scripts/sanitize.sh,
# scripts/sanitize-reader.sh), sourced by them: any report fails the process,
# except leaks inside fontconfig and libdbus, which keep caches for the life of
# the process that the program has no way to free (scripts/lsan.supp).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
