#include <gtest/gtest.h>

#include "code_page.h"
