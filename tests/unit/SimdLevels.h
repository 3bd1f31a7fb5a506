// A test run once on each instruction set, with the fast stages capped to it: skipped on
// a level the processor lacks, and the cap given back afterwards.
#pragma once

#include "view/SimdLevel.h"

#include <gtest/gtest.h>

#include <string>

constexpr SimdLevel SIMD_LEVELS[] = {SimdLevel::Scalar, SimdLevel::SSE2, SimdLevel::AVX2};

template <typename Base>
class OnEachSimdLevel : public Base, public ::testing::WithParamInterface<SimdLevel> {
protected:
    void SetUp() override
    {
        m_previous = ActiveSimdLevel();
        if (GetParam() > BestSimdLevel())
            GTEST_SKIP() << "the processor lacks this instruction set";
        Base::SetUp();
        CapSimdLevel(GetParam());
    }

    void TearDown() override
    {
        CapSimdLevel(m_previous);
        Base::TearDown();
    }

private:
    SimdLevel m_previous = SimdLevel::AVX2;
};

// The level's name for the test's.
inline std::string SimdLevelTestName(const ::testing::TestParamInfo<SimdLevel>& info)
{
    return SimdLevelName(info.param);
}
