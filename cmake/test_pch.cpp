// test_pch.cpp — nothing of its own: the target that builds the tests' shared
// precompiled GoogleTest header.
