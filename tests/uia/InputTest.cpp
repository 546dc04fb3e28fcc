/*
 * Tests the request texts and the exchange with the caller, using two temporary files in place of
 * a live partner. The answers are written beforehand, so Send finds its reply at once, and the
 * requests can be read back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "tests/uia/Input.h"

namespace klaverin::uia {
namespace {

// The caller's side of the protocol, in two files: what it answers, what it was asked.
struct TCaller {
    explicit TCaller(const char* answers) : Asked(std::tmpfile()), Answers(std::tmpfile()) {
        std::fputs(answers, Answers);
        // Back to the start, or the first read would begin after the answers just written.
        std::rewind(Answers);
    }
    ~TCaller() {
        std::fclose(Asked);
        std::fclose(Answers);
    }
    TCaller(const TCaller&) = delete;
    TCaller& operator=(const TCaller&) = delete;
    std::string AskedText() const {
        // A stream that was written to must be repositioned before it is read, and the text is
        // wanted from its beginning.
        std::rewind(Asked);
        std::string text;
        for (int c = std::fgetc(Asked); c != EOF; c = std::fgetc(Asked)) text += static_cast<char>(c);
        return text;
    }
    std::FILE* Asked;
    std::FILE* Answers;
};

TEST(Input, AsksAndWaitsForTheCaller) {
    const TNode list{"ＨＥＡＤ", 0, {310, 176, 510, 198}, "", false};
    // The centre is (310 + 510) / 2 = 410 across and (176 + 198) / 2 = 187 down; with the tick, x
    // is 310 + 6 = 316.
    EXPECT_EQ(ClickRequest(list), "mousemove 410 187 click 1");
    EXPECT_EQ(ClickRequest(list, true), "mousemove 316 187 click 1");
    EXPECT_EQ(KeyRequest("Down Down"), "key Down Down");

    TCaller caller("done 0\r\ndone 0\n");
    TInputChannel input(caller.Asked, caller.Answers);
    input.Send(ClickRequest(list));
    input.Send(KeyRequest("Escape"));
    EXPECT_EQ(caller.AskedText(), "input mousemove 410 187 click 1\ninput key Escape\n");
}

TEST(Input, WhatTheCallerCouldNotDoStopsTheStep) {
    // A status other than 0, no answer at all, a blank line, and text after the status: each must
    // throw.
    for (const char* answers : {"done 1\n", "", "\n", "done 0 but\n"}) {
        TCaller caller(answers);
        TInputChannel input(caller.Asked, caller.Answers);
        EXPECT_THROW(input.Send("key End"), std::runtime_error) << answers;
    }
}

} // namespace
} // namespace klaverin::uia
