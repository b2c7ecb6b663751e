// The maker's site: scheme and host without a trailing slash. It is a build
// setting (the CMake cache variable SITE_BASE_URL), fixed for the whole
// program.
#pragma once

#ifndef SITE_BASE_URL
#error "SITE_BASE_URL must be defined by the build"
#endif
