/*
 * Feeds hand-written probe output to ReadProbeOutput and checks the state it builds, then checks
 * the inputs it must refuse. Both tests share one small map of texts, which also decides which
 * object names count as unknown.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/uia/EngineState.h"

namespace klaverin::uia {
namespace {

const TTexts Texts{{"Label1", "ＡＰ"}, {"Label4", "ＥＰ　ＯＵＴＰＵＴ"}, {"Label14", "整備不完全"}};

TEST(EngineState, ReadsTheProbesLinesWithTheFormsTexts) {
    // The first line ends in \r\n and the others in \n, and the first description is empty; both
    // must read without an error. Each description belongs to the list line just before it.
    const TExpected state = ReadProbeOutput("list\tComboBox8\tＢＯＯＳＴＥＲ\thidden\t7\t装備解除\r\n"
                                            "description\tLabel59\t\n"
                                            "list\tComboBox1\tＨＥＡＤ\tshown\t0\tＨＬ－ＴＲＶ\n"
                                            "description\tLabel55\t軽量\n"
                                            "box\t7\tＯＰ－ＢＡＬＡＮＣ\t1\n"
                                            "row\tLabel1\t8320\n"
                                            "row\tLabel4\t4892\t6000\n"
                                            "warning\tLabel14\ton\n",
                                            Texts);
    ASSERT_EQ(state.Lists.size(), 2U);
    EXPECT_FALSE(state.ListOf("ＢＯＯＳＴＥＲ")->Shown);
    EXPECT_EQ(state.ListOf("ＢＯＯＳＴＥＲ")->Row, 7);
    EXPECT_EQ(state.ListOf("ＢＯＯＳＴＥＲ")->Description, "");
    EXPECT_EQ(state.ListOf("ＨＥＡＤ")->Description, "軽量");
    EXPECT_EQ(state.ListOf("ＨＥＡＤ")->Part, "ＨＬ－ＴＲＶ");
    EXPECT_EQ(state.Boxes.at(0).Caption, "ＯＰ－ＢＡＬＡＮＣ");
    EXPECT_EQ(state.RowOf("ＡＰ")->Line, "ＡＰ 8320");
    EXPECT_EQ(state.RowOf("ＥＰ　ＯＵＴＰＵＴ")->Line, "ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000");
    EXPECT_EQ(state.WarningOf("Label14")->Text, "整備不完全");
    EXPECT_EQ(state.WarningOf("Label14")->State, "on");
    // The input has no line for Label15, so the lookup must give null.
    EXPECT_EQ(state.WarningOf("Label15"), nullptr);
}

TEST(EngineState, WhatItCannotReadIsAnError) {
    const std::string state = "list\tComboBox1\tＨＥＡＤ\tshown\t0\tx\nrow\tLabel1\t8320\n";
    // Shows that the base text is accepted, so the cases that append a line to it throw because of
    // that line.
    EXPECT_NO_THROW(ReadProbeOutput(state, Texts));
    // In order: an unknown kind, a row and a warning whose label has no text, a list row that is
    // no number, output without a list, and empty output.
    for (const std::string& bad :
         {state + "speed\t3\n", state + "row\tLabel99\t1\n", state + "warning\tLabel99\ton\n",
          std::string("list\tComboBox1\tＨＥＡＤ\tshown\tfirst\tx\nrow\tLabel1\t1\n"),
          std::string("row\tLabel1\t8320\n"), std::string()})
        EXPECT_THROW(ReadProbeOutput(bad, Texts), std::runtime_error) << bad;
}

} // namespace
} // namespace klaverin::uia
