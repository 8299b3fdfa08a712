/*
 * Plays through the life of dialogs and toasts: opening, taps, the back key, timing, placement and
 * the blurred picture behind a dialog. Callbacks write names into a shared list of events, so the
 * tests can check both what happened and in which order. The full-screen button "behind" adds its
 * own name whenever a tap gets past the popups. Settle lets the animations finish, and tests leave
 * it out where they want to act in the middle of one.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/BackButtonHandler.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/MessagePopup.h"
#include "game/ui/UIPanel.h"
#include "game/ui/Widgets.h"
#include "tests/game/ui/SceneFixture.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A button that fills the screen lies behind the popups.
class PopupTest : public SceneFixture {
 protected:
  // Its name turns up in the events only if a tap was not stopped by a popup.
  PopupTest() { Widgets::AddButton(*screen, "behind", Place::Fill(), "").onClick.Connect(Noting("behind")); }

  // Makes a callback that appends the given name. The name is captured by value because the
  // callback runs long after this call.
  Callback<> Noting(std::string event) {
    return {popups.Get(), [this, event] { events.push_back(event); }};
  }

  ConfirmPopup& Ask() {
    // The cancel button's text is left empty, for which the popup uses "Cancel".
    ConfirmPopup& popup =
        popups->Confirm("Buy it?", "It costs 5 gems.", "Buy", "", Noting("confirm"), Noting("close"));
    popup.onCancel.Connect(Noting("cancel"));
    Settle();
    return popup;
  }

  std::vector<std::string> events;
};

TEST_F(PopupTest, ADoubleTapConfirmsOnceAndReachesNothingBehind) {
  ConfirmPopup& popup = Ask();
  EXPECT_EQ(popup.confirmButtonText->Text(), "Buy");
  EXPECT_EQ(popup.closeButtonText->Text(), "Cancel");
  // This lands outside the dialog, and the button behind must not receive it.
  Tap({10, 10});
  Tap(CenterOf(*popup.confirmButton));
  // The popup is already closing, so this tap, the one on the close button and the back key all
  // have no effect.
  Tap(CenterOf(*popup.confirmButton));
  Tap(CenterOf(*popup.closeButton));
  PressKey(Key::Back);
  Settle();
  EXPECT_THAT(events, ElementsAre("confirm", "close"));
  EXPECT_EQ(PopupCount(), 0);
}

TEST_F(PopupTest, TheCloseButtonCancelsEvenWhenItMayNotClose) {
  ConfirmPopup& popup = Ask();
  // The tap still raises "cancel", but the popup stays and "close" is not raised. Once the flag is
  // cleared, the second tap raises both.
  popup.preventClose = true;
  Tap(CenterOf(*popup.closeButton));
  Settle();
  popup.preventClose = false;
  Tap(CenterOf(*popup.closeButton));
  Settle();
  EXPECT_THAT(events, ElementsAre("cancel", "cancel", "close"));
}

TEST_F(PopupTest, TheBackKeyLeavesTheKeyboardThenThePopupThenThePanel) {
  // Called when the back key finds nothing left that it may close.
  BackButtonHandler::Instance()->onNoMoreToClose = Noting("exit");
  Node& panel = Widgets::AddArea(*screen, "panel");
  panel.Add<UIPanel>();
  Node& fixed =
      screen->AddChild("fixed", [](Node& node) { node.Add<UIPanel>().closeOnBackButtonDown = false; });
  Ref<TextInput> input;
  Ask().GetNode().AddChild("form",
                           [&](Node& node) { input = Widgets::AddTextField(node, "input", Place::Top(99)); });
  input->Focus();

  const auto back = [this] {
    PressKey(Key::Back);
    Settle();
  };
  // Four presses take away one layer each: the keyboard, the dialog, the panel and then the game
  // itself. The panel that refuses the back key is passed over and does not hold up the exit.
  back();
  EXPECT_FALSE(input->HasFocus());
  EXPECT_THAT(events, IsEmpty());
  back();
  EXPECT_TRUE(panel.IsActive());
  back();
  EXPECT_FALSE(panel.IsActive());
  back();
  EXPECT_THAT(events, ElementsAre("close", "exit"));
  EXPECT_TRUE(fixed.IsActive());
}

TEST_F(PopupTest, AToastLetsTapsThroughUntilItIsInteractable) {
  MessagePopup& toast = popups->OpenMessagePopup("Turn the model", Align::Top);
  Settle();
  // The tap goes through the toast to the button behind, and neither it nor the back key closes
  // the toast.
  Tap(CenterOf(*toast.messageText));
  PressKey(Key::Back);
  EXPECT_EQ(PopupCount(), 1);

  toast.SetInteractable(true);
  // Now a tap anywhere closes the toast and goes no further, so "behind" is noted only once.
  Tap({10, 10});
  EXPECT_EQ(PopupCount(), 0);
  EXPECT_THAT(events, ElementsAre("behind"));
}

TEST_F(PopupTest, TimedToastsAreNotRepeatedAndTakeTurns) {
  const Ref first = popups->ShowMessage("Saved", 2);
  // A different text may appear while the first is still up.
  EXPECT_TRUE(popups->ShowMessage("Other", 2));
  Wait(2.5);
  // After 2.5 seconds the first toast is past its time but still fading, and it counts as shown
  // until it is gone.
  EXPECT_FALSE(popups->ShowMessage("Saved", 2)) << "while it fades out";
  Wait(0.6);
  EXPECT_FALSE(first);
  EXPECT_TRUE(popups->ShowMessage("Saved", 0)) << "once it has gone";
  Wait(1.5);

  Node& page = Widgets::AddArea(*screen, "page", Place::Fill());
  // The two follow each other, each for 1.5 seconds plus its fades. The loop looks 1 second and 4
  // seconds after the start, when the first and then the second is up.
  popups->ShowMessages({"ui.btn.ok", "ui.btn.cancel"}, 1.5f, page);
  for (const char* text : {"OK", "Cancel"}) {
    Wait(1);
    ASSERT_EQ(PopupCount(), 1);
    EXPECT_EQ(Scenes::Find<MessagePopup>()->messageText->Text(), text);
    Wait(2);
  }
  EXPECT_EQ(PopupCount(), 0);

  // Leaving the page ends them, and coming back brings none of them back.
  popups->ShowMessages({"ui.btn.ok", "ui.btn.cancel"}, 1.5f, page);
  Wait(1);
  page.SetActive(false);
  Wait(1);
  EXPECT_EQ(PopupCount(), 0);
  page.SetActive(true);
  Wait(4);
  EXPECT_EQ(PopupCount(), 0);
}

TEST_F(PopupTest, AToastStandsClearOfWhatItTalksAboutAndWaitsUnderAPopup) {
  // A centred toast would lie across it.
  Node& subject = Widgets::AddArea(*screen, "subject", Place::At(Align::Center, {1080, 400}));
  const Ref toast = popups->ShowMessage("Saved", 2);
  toast->KeepClearOf({subject});
  Settle();
  const Rect bubble = UiRect::Of(*toast->bubble).ScreenRect();
  const Rect covered = UiRect::Of(subject).ScreenRect();
  EXPECT_TRUE(bubble.Intersection(covered).IsEmpty());
  // It moved no further than it had to, to one side or the other.
  const float distance = std::min(std::abs(bubble.y - covered.Max().y), std::abs(bubble.Max().y - covered.y));
  EXPECT_LT(distance, bubble.height / 2);

  ConfirmPopup& question = Ask();
  // Longer than the toast's 2 seconds. It is hidden but still there, so its time does not run
  // under the popup.
  Wait(5);
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->canvasGroup->alpha, 0);
  EXPECT_FALSE(popups->ShowMessage("Saved", 2)) << "the same text waits under the popup already";
  question.Hide();
  Wait(1.5);
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->canvasGroup->alpha, 1);
  // The toast has its time once the question has gone, and only then does it end.
  Wait(2);
  EXPECT_FALSE(toast);
}

TEST_F(PopupTest, AToastShortOfRoomClosesUpOrElseReachesOverAnAreaButNeverOverANode) {
  Node& tray = Widgets::AddArea(*screen, "tray", Place::Bottom(600));
  const Rect covered = UiRect::Of(tray).ScreenRect();
  // A picture that leaves the toast, above the tray, a little less room than it would like, or far less.
  for (const float room : {140.0f, 60.0f}) {
    SCOPED_TRACE(room);
    // The texts differ so that the second toast cannot be refused as a repeat of the first.
    const Ref toast = popups->ShowMessage(room > 100 ? "Saved" : "Saved again", 2);
    toast->KeepClearOf({tray});
    // The picture starts the given room above the tray and is 2000 pixels tall, so there is no
    // place above it to move to.
    const Rect picture{covered.x, covered.Max().y + room * Canvas::ScaleFactor(), covered.width, 2000};
    toast->KeepClearOfArea([picture] { return picture; });
    Settle();
    const Rect bubble = UiRect::Of(*toast->bubble).ScreenRect();
    EXPECT_TRUE(bubble.Intersection(covered).IsEmpty());
    // In both rounds the bubble stays within 40 units of the tray.
    EXPECT_LT(bubble.y - covered.Max().y, 40 * Canvas::ScaleFactor());
    // With 140 units of room the toast fits by closing up its gaps. With 60 it has to overlap the
    // picture, yet it still keeps off the tray.
    EXPECT_EQ(bubble.Intersection(picture).IsEmpty(), room > 100);
    toast->ForceClose();
    Settle();
  }
}

TEST_F(PopupTest, TheWaitingPopupBlocksEverythingUntilEachRequestIsHidden) {
  // Hiding without a request must not count below zero, or the request that follows would be
  // cancelled out.
  popups->HideWaitingPopup();
  popups->ShowWaitingPopup(true);
  const Button& confirmButton = *Ask().confirmButton;
  popups->ShowWaitingPopup();
  // Two requests and one hide leave one open, so the dialog under the waiting popup gets neither
  // the tap nor the key.
  popups->HideWaitingPopup();
  Tap(CenterOf(confirmButton));
  PressKey(Key::Back);
  Settle();
  EXPECT_THAT(events, IsEmpty());

  popups->HideWaitingPopup();
  // One more hide than needed does no harm.
  popups->HideWaitingPopup();
  Tap(CenterOf(confirmButton));
  EXPECT_THAT(events, ElementsAre("confirm"));
}

TEST_F(PopupTest, ADialogStandsOnABlurredDimmedPictureOfTheWholeScreen) {
  Screen::SetDisplay({.topInset = 40, .bottomInset = 20});
  Widgets::AddBackdrop(*screen, "page", Color::White());
  // The left 540 units are black and the rest white, which puts the edge at 270 pixels.
  Widgets::AddPlate(*screen, "half", Place::Left(540), Color::Black(), 0);
  Step();
  popups->Alert("Hello", "There");
  Settle();

  const Picture picture = Renderer::ReadScreen();
  const auto greenAt = [&picture](int x) { return picture.At(x, 150).g; };
  // Near the edge the blur carries white into the black half, and below, black into the white
  // half.
  EXPECT_GT(greenAt(255), greenAt(30) + 0.05f);
  EXPECT_LT(greenAt(285), greenAt(510) - 0.05f);
  EXPECT_LT(picture.At(510, 2).g, 0.7f) << "under the notch too";
  // The dialog's own plate keeps its plain colour, so only what lies behind it is dimmed.
  EXPECT_NEAR(picture.At(60, 480).b, Theme::Cream.b, 0.01);
}

TEST(Blur, SpreadsAPixelOverItsWindowAndRepeatsTheBorder) {
  Picture dot({9, 9}, Color::Black());
  dot.Set(4, 4, Color::White());
  const Picture spread = CaptureAndBlurUI::Blur(dot, 2, 1);
  // A radius of 2 gives a window of 5 by 5, so one pass leaves 1/25 of the white in each of its
  // pixels. The point (2, 6) is a corner of that window, and (1, 4), three pixels from the centre,
  // is just outside.
  EXPECT_NEAR(spread.At(2, 6).r, 1 / 25.0, 0.004);
  EXPECT_EQ(spread.At(1, 4), Color::Black());

  // At 3 pixels wide the picture is narrower than the window. Repeating the border keeps a plain
  // colour exactly as it was, where counting the outside as black would darken it.
  const Picture plain({3, 7}, Theme::Teal);
  EXPECT_EQ(CaptureAndBlurUI::Blur(plain, 2, 2), plain);
}

}  // namespace
}  // namespace kestrapine
