#include "tests/unit/skin/skin_fixture.h"

void SkinTest::SetUp() {
    kv::res::SetResourceModule(&TheTestResources());
}

void SkinTest::TearDown() {}
