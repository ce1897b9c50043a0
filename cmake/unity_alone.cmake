# Written by scripts/unity_alone.py: files a unity build compiles on their own, as a
# file-local helper of theirs shares its name with another file's of the same folder.
set(TARVAN_UNITY_ALONE
    platform/shell_open.cpp
    tests/dispensing/print_template_choice_test.cpp
    tests/insurers/prescription_portal_test.cpp
)
