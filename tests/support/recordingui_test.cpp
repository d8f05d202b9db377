// What the recorder counts as unheeded: the fixtures fail every test on it.
#include "support/recordingui.h"
#include "support/testenv.h"

#include <functional>

namespace {

using Icon = UserInterface::Icon;

TEST(RecordingUserInterface, UnheededListsWhatTheTestDidNotLookAt)
{
    const struct
    {
        const char *what;
        std::function<void(RecordingUserInterface &)> run;
        QStringList unheeded;
    } cases[] = {
        {"an error", [](auto &ui) { ui.ShowMessage("broken", Icon::Error, {}); }, {"error not looked at: broken"}},
        {"a warning", [](auto &ui) { ui.ShowMessage("careful", Icon::Warning, {}); },
         {"warning not looked at: careful"}},
        {"information needs no look",
         [](auto &ui) {
             ui.ShowMessage("done", Icon::Information, {});
             ui.ShowMessage("plain", Icon::None, {});
         },
         {}},
        {"read texts are heeded",
         [](auto &ui) {
             ui.ShowMessage("broken", Icon::Error, {});
             ui.MessageTexts();
         },
         {}},
        {"ExpectMessage heeds only its text",
         [](auto &ui) {
             ui.ShowMessage("one", Icon::Error, {});
             ui.ShowMessage("two", Icon::Error, {});
             EXPECT_TRUE(ui.ExpectMessage("two"));
             EXPECT_FALSE(ui.ExpectMessage("three"));
         },
         {"error not looked at: one"}},
        {"a message after TakeMessages is new",
         [](auto &ui) {
             ui.ShowMessage("first", Icon::Error, {});
             EXPECT_EQ(ui.TakeMessages().size(), 1);
             ui.ShowMessage("second", Icon::Error, {});
         },
         {"error not looked at: second"}},
        {"a question without an answer",
         [](auto &ui) { EXPECT_FALSE(ui.AskYesNo("Sure?", true, {})); },
         {"question without a scripted answer: Sure?"}},
        {"answers in order",
         [](auto &ui) {
             ui.Answer({true, false});
             EXPECT_TRUE(ui.AskYesNo("a", false, {}));
             EXPECT_FALSE(ui.AskYesNo("b", true, {}));
             EXPECT_EQ(ui.Questions(), (QStringList{"a", "b"}));
         },
         {}},
        {"an answer never asked for", [](auto &ui) { ui.Answer(true); }, {"1 scripted answer(s) never asked for"}},
        {"choices by label; an unoffered label or none closes the box",
         [](auto &ui) {
             ui.Choose("Second");
             ui.Choose("Other");
             const QStringList buttons{"First", "Second", "Cancel"};
             EXPECT_EQ(ui.AskChoice("which?", buttons, 0, 2, {}), 1);
             EXPECT_EQ(ui.AskChoice("again?", buttons, 0, 2, {}), 2);
             EXPECT_EQ(ui.AskChoice("unscripted", buttons, 0, 2, {}), 2);
             EXPECT_EQ(ui.ChoiceButtons(), (QList<QStringList>{buttons, buttons, buttons}));
         },
         {"question without a scripted answer: unscripted"}},
        {"a choice never asked for", [](auto &ui) { ui.Choose("First"); },
         {"scripted choice(s) never asked for: First"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RecordingUserInterface ui;
        c.run(ui);
        EXPECT_EQ(ui.Unheeded(), c.unheeded);
    }
}

TEST(RecordingUserInterface, BusyCursorsNest)
{
    RecordingUserInterface ui;
    ui.SetBusy(true);
    ui.SetBusy(true);
    ui.SetBusy(false);
    EXPECT_EQ(ui.BusyDepth(), 1);
    EXPECT_EQ(ui.BusyCount(), 2);
}

} // namespace
