// Compiled only to produce a shared precompiled header (see build_speed.cmake).
