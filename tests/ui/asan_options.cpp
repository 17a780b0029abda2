// The Qt libraries keep allocations alive until the process ends; under
// AddressSanitizer those would be reported as leaks of the UI tests.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
