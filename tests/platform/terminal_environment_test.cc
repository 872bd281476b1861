/*
 * Checks the decisions drawn from the terminal's environment variables and its description: colour
 * or monochrome, which colour mode, whether the cursor can be placed, and whether a multiplexer is
 * in between. The tests build a TerminalEnvironment by hand, so the variables of the machine
 * running them play no part. The colour count and the cursor ability are passed separately as
 * optionals, where nullopt stands for a terminal without a description.
 */
#include "platform/terminal_environment.h"

#include <gtest/gtest.h>

namespace quirnaldo {
namespace {

// A null `term` leaves the member as it is by default, which stands for an unset TERM; an empty
// string is set as such.
TerminalEnvironment WithTerm(const char* term) {
  TerminalEnvironment environment;
  if (term != nullptr) environment.term = term;
  return environment;
}

TEST(DisplayKindTest, MonochromeWhenTheTerminalCannotShowColour) {
  struct Case {
    const char* name;
    TerminalEnvironment environment;
    std::optional<int> max_colors;
    DisplayKind kind;
  };
  TerminalEnvironment no_color = WithTerm("xterm-256color");
  no_color.no_color = "1";
  TerminalEnvironment empty_no_color = WithTerm("xterm-256color");
  empty_no_color.no_color = "";
  TerminalEnvironment truecolor_vt100 = WithTerm("vt100");
  truecolor_vt100.colorterm = "truecolor";
  // Copied with COLORTERM already set, so this environment holds both variables and shows which
  // one wins.
  TerminalEnvironment truecolor_no_color = truecolor_vt100;
  truecolor_no_color.no_color = "yes";
  // A non-empty NO_COLOR wins over everything, and an empty one counts as unset. Next comes
  // COLORTERM, which gives colour even where the description says 0. Without either, 8 colours are
  // enough and 2 are not; an unknown count means colour unless TERM is dumb, empty or unset.
  const Case cases[] = {
      {"256 colours", WithTerm("xterm-256color"), 256, DisplayKind::kColour},
      {"8 colours", WithTerm("linux"), 8, DisplayKind::kColour},
      {"no description", WithTerm("xterm-new"), std::nullopt,
       DisplayKind::kColour},
      {"a description without colours", WithTerm("vt100"), 0,
       DisplayKind::kMonochrome},
      {"2 colours", WithTerm("mono"), 2, DisplayKind::kMonochrome},
      {"dumb", WithTerm("dumb"), std::nullopt, DisplayKind::kMonochrome},
      {"no TERM", WithTerm(nullptr), std::nullopt, DisplayKind::kMonochrome},
      {"empty TERM", WithTerm(""), std::nullopt, DisplayKind::kMonochrome},
      {"NO_COLOR", no_color, 256, DisplayKind::kMonochrome},
      {"empty NO_COLOR", empty_no_color, 256, DisplayKind::kColour},
      {"COLORTERM over a poor entry", truecolor_vt100, 0, DisplayKind::kColour},
      {"NO_COLOR over COLORTERM", truecolor_no_color, 256,
       DisplayKind::kMonochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseDisplayKind(c.environment, c.max_colors), c.kind) << c.name;
  }
}

TEST(CursorTest, RefusedWhenDumbOrWithoutCursorAddress) {
  struct Case {
    const char* name;
    TerminalEnvironment environment;
    std::optional<bool> moves_cursor;
    bool refused;
  };
  // A description that lacks cursor movement is refused whatever the name. With no description,
  // the name dumb is refused but an unfamiliar one is let through, and so is an unset TERM,
  // although that one counts as monochrome above.
  const Case cases[] = {
      {"xterm", WithTerm("xterm"), true, false},
      {"dumb, described", WithTerm("dumb"), false, true},
      {"dumb, no description here", WithTerm("dumb"), std::nullopt, true},
      {"a description without cup", WithTerm("glass"), false, true},
      {"an unknown terminal", WithTerm("xterm-new-one"), std::nullopt, false},
      {"no TERM", WithTerm(nullptr), std::nullopt, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CannotPlaceCursor(c.environment, c.moves_cursor), c.refused)
        << c.name;
  }
}

TEST(DisplayKindTest, TrueColourOnlyWhenColortermSaysSo) {
  // The first element is a typed pair so that the bare braces after it can take its type. The
  // value must be one of the two known words; merely being set is not enough.
  for (auto [value, expected] : {std::pair{"truecolor", true},
                                 {"24bit", true},
                                 {"", false},
                                 {"yes", false},
                                 {"256color", false}}) {
    TerminalEnvironment environment;
    environment.colorterm = value;
    EXPECT_EQ(HasTrueColour(environment), expected) << value;
  }
  EXPECT_FALSE(HasTrueColour(TerminalEnvironment{}));
}

TEST(ColourModeTest, FromTheDisplayKindAndTheEnvironment) {
  TerminalEnvironment truecolor = WithTerm("xterm-256color");
  truecolor.colorterm = "truecolor";
  // GNU screen drops 24-bit colours, whatever the outer terminal set.
  TerminalEnvironment screen_truecolor = truecolor;
  screen_truecolor.sty = "1234.pts-0.host";
  TerminalEnvironment screen_plain = WithTerm("screen");
  screen_plain.sty = "1234.pts-0.host";
  TerminalEnvironment screen_256 = WithTerm("screen-256color");
  screen_256.sty = "1234.pts-0.host";
  // Copied from `truecolor`, not from the screen variant, so that STY stays unset and tmux alone
  // is tried.
  TerminalEnvironment tmux_truecolor = truecolor;
  tmux_truecolor.tmux = "/tmp/tmux-0/default,1,0";
  TerminalEnvironment tmux_plain = WithTerm("screen");
  tmux_plain.tmux = "/tmp/tmux-0/default,1,0";
  struct Case {
    const char* name;
    DisplayKind kind;
    TerminalEnvironment environment;
    std::optional<int> max_colors;
    ColourMode mode;
  };
  // The mode falls in steps. A monochrome kind ends the choice even with COLORTERM set. True
  // colour needs COLORTERM and no STY; inside screen the same environment drops to 256 colours. A
  // count of 0x1000000 alone also gives just the 256 palette, and 88 falls back to 16 colours.
  // With no count, a TERM ending in -256color is enough for the palette. tmux gets it even with
  // TERM=screen and a count of 8, where screen itself gets 16.
  const Case cases[] = {
      {"COLORTERM", DisplayKind::kColour, truecolor, 256,
       ColourMode::kTrueColour},
      {"colors#256", DisplayKind::kColour, WithTerm("xterm-direct256"), 256,
       ColourMode::kPalette256},
      {"colors#0x1000000", DisplayKind::kColour, WithTerm("xterm-direct"),
       0x1000000, ColourMode::kPalette256},
      {"*-256color without a description", DisplayKind::kColour,
       WithTerm("rxvt-unicode-256color"), std::nullopt,
       ColourMode::kPalette256},
      {"colors#88", DisplayKind::kColour, WithTerm("rxvt-88"), 88,
       ColourMode::kAnsi16},
      {"colors#8", DisplayKind::kColour, WithTerm("xterm"), 8,
       ColourMode::kAnsi16},
      {"no description", DisplayKind::kColour, WithTerm("xterm-new"),
       std::nullopt, ColourMode::kAnsi16},
      {"inside screen, COLORTERM", DisplayKind::kColour, screen_truecolor, 256,
       ColourMode::kPalette256},
      {"inside screen", DisplayKind::kColour, screen_plain, 8,
       ColourMode::kAnsi16},
      {"inside screen-256color", DisplayKind::kColour, screen_256, 256,
       ColourMode::kPalette256},
      {"inside tmux, COLORTERM", DisplayKind::kColour, tmux_truecolor, 256,
       ColourMode::kTrueColour},
      {"inside tmux, TERM=screen", DisplayKind::kColour, tmux_plain, 8,
       ColourMode::kPalette256},
      {"monochrome", DisplayKind::kMonochrome, truecolor, 256,
       ColourMode::kMonochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColourMode(c.kind, c.environment, c.max_colors), c.mode)
        << c.name;
  }
}

TEST(DisplayKindTest, MultiplexerFromItsVariablesOrTerm) {
  // TERM is a plain xterm in these two, so the answer can come from nothing but the variable set
  // beside it.
  TerminalEnvironment tmux = WithTerm("xterm");
  tmux.tmux = "/tmp/tmux-0/default,1,0";
  TerminalEnvironment screen = WithTerm("xterm");
  screen.sty = "1234.pts-0.host";
  struct Case {
    const char* name;
    TerminalEnvironment environment;
    bool inside;
  };
  // Without the variables a TERM of the screen or tmux family is enough, including its -256color
  // forms.
  const Case cases[] = {
      {"TMUX", tmux, true},
      {"STY", screen, true},
      {"TERM screen", WithTerm("screen"), true},
      {"TERM screen-256color", WithTerm("screen-256color"), true},
      {"TERM tmux-256color", WithTerm("tmux-256color"), true},
      {"xterm", WithTerm("xterm-kitty"), false},
      {"nothing", WithTerm(nullptr), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsideMultiplexer(c.environment), c.inside) << c.name;
  }
}

}  // namespace
}  // namespace quirnaldo
