# The print run's end-to-end test starts the real label program.
tolvane_test_starts(windows_test_printrun_e2e labelprog_print)
