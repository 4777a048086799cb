#pragma once

#include <cstdint>

// The drill's core as a few plain C functions over numbers and UTF-16 code
// units, which is all that crosses into the web page: its core.js calls these
// and does every piece of DOM work itself. One drill lives behind them.
//
// Texts go in through the buffer that inputBuffer(n) returns (n code units)
// and come out as a pointer to code units whose length textLength() gives,
// valid until the next call that returns a text. The same functions build
// natively, so a native program can check that both builds agree.
//
// These are the page's own. What only the page's build and the checks read
// (tools_abi.h) goes into a module of its own, core_tools.wasm, which holds
// these as well.
#if defined(__EMSCRIPTEN__)
#define WEB_EXPORT extern "C" __attribute__((used, visibility("default")))
#else
#define WEB_EXPORT extern "C"
#endif

// Texts the page asks for by number; the argument picks the question, key or mark.
enum class WebText : std::int32_t {
    Entry = 0,
    Submitted = 1,
    StatusLine = 2,
    Question = 3,
    AnswerCaption = 4,
    Unit = 5,
    Mark = 6,               // "○", "×" or empty, of question argument
    SpokenKey = 7,          // "7", "小数点", "クリア", of key argument
    SpokenEntry = 8,
    SpokenSubmitted = 9,
    SpokenMark = 10,        // "3問目 正解", of question argument
    SpokenPicture = 11,
    SpokenSubmit = 12,
    SpokenNext = 13,
    SpokenQuit = 14,
    SpokenWindow = 15,
    SpokenMarkWord = 16,    // "正解", "不正解" or "まだ", of question argument
    QuestionAnnouncement = 17,  // "2問目。横3センチ、…単位は立方センチ", the whole current question
    SpokenPictureName = 18,
    ScoreText = 19,         // "○ 7 / 10", what the end shows
    ScoreSummary = 20,      // "10問中 7問 正解", what the end says
    // What a screen reader hears at the drill's events, besides a question's arrival.
    ResultAnnouncement = 21,  // "3問目、正解。ここまで3問中2問正解", after 入力
    EntryAnnouncement = 22,   // "2.5", after a keypad press
    AnswerFirstHint = 23,     // 次 before an answer was sent
    RefusedKeyHint = 24,      // a key the keypad lacks
    SpokenKeypad = 25,        // the keypad's twelve keys as a group
};

// Numbers the page builds with: the client area, the drill's length, the
// keypad and the window's colours (0xRRGGBB).
enum class WebConstant : std::int32_t {
    ClientWidth = 0,
    ClientHeight = 1,
    QuestionCount = 2,
    KeyCount = 3,
    ClearKey = 4,
    PointKey = 5,
    FaceColour = 6,
    BoxColour = 7,
    TextColour = 8,
};

WEB_EXPORT double webConstant(std::int32_t which);

WEB_EXPORT char16_t* inputBuffer(std::int32_t length);
WEB_EXPORT std::int32_t textLength();

// A new drill, seeded as the window's load step seeds it from the seconds of
// the time (0 to 59), with its first problem made; a call before it starts
// one with 0.
WEB_EXPORT void drillStart(std::int32_t seconds);
WEB_EXPORT void drillPressKey(std::int32_t index);
// What a typed key does (session/keyboard.h): the action's number; for a
// keypad press, keyboardKeypadKey() then gives the key. `character` is one
// UTF-16 code unit, for a Character key.
WEB_EXPORT std::int32_t keyboardAction(std::int32_t key, std::int32_t character, std::int32_t withCommandModifier,
                                       std::int32_t focus);
WEB_EXPORT std::int32_t keyboardKeypadKey();
WEB_EXPORT void drillTypeEntry(std::int32_t length);
WEB_EXPORT void drillTypeSubmitted(std::int32_t length);
WEB_EXPORT void drillSubmit();
// A session::Drill::Step.
WEB_EXPORT std::int32_t drillNext();
WEB_EXPORT void drillQuit();
WEB_EXPORT std::int32_t drillHasEnded();
WEB_EXPORT std::int32_t drillQuestionNumber();
// A session::Mark.
WEB_EXPORT std::int32_t drillMark(std::int32_t question);
WEB_EXPORT const char16_t* drillText(std::int32_t which, std::int32_t argument);

// The picture's size: one pixel per client-area pixel.
WEB_EXPORT std::int32_t pictureWidth();
WEB_EXPORT std::int32_t pictureHeight();

// The review after the drill (session/review.h): a table of the questions
// asked, one row each, built by the page from these texts and pictures.
enum class ReviewText : std::int32_t {
    Heading = 0,             // of column argument, a session::review::Column
    Title = 1,               // "答え合わせ"
    Number = 2,              // of question argument: "3"
    Asked = 3,               // "浮力"
    Answer = 4,              // as typed, its start and length past 30 characters
    Mark = 5,                // "○", "×" or empty
    SpokenMark = 6,          // "正解", "不正解" or "まだ"
    RightAnswer = 7,         // "9ｇ重"
    Working = 8,             // "水中の体積9立方cm × 水の密度1g/立方cm = 9ｇ重"
    PictureName = 9,         // "3問目の図"
    ShowPicture = 10,        // "3問目の図を見る"
    PictureDescription = 11, // what a sighted pupil reads off that picture
    ClosePicture = 12,       // "図を閉じる"
    Print = 13,              // "印刷する"
};

// How many questions the review has rows for: 10 after the tenth "次", fewer
// when the drill was quit early.
WEB_EXPORT std::int32_t reviewRowCount();
// A text of the review; argument is a question, 1 to reviewRowCount(), or a column.
WEB_EXPORT const char16_t* reviewText(std::int32_t which, std::int32_t argument);
// The picture of a question asked, in a palette (a WebPalette) on its
// backdrop, as RGBA bytes (the order of a canvas's ImageData): every pixel
// opaque, so that nothing the page or a forced colour scheme puts under it
// shows through.
WEB_EXPORT const std::uint8_t* reviewPictureRgba(std::int32_t question, std::int32_t palette);

// The picture in the two palettes: 0 the classic one, 1 high contrast.
enum class WebPalette : std::int32_t { Classic = 0, HighContrast = 1 };

// Where the picture's parts lie whatever the problem, 0 the legend cube and
// 1 the tank: field 0 left, 1 top, 2 right, 3 bottom, each pixel included.
WEB_EXPORT std::int32_t pictureArea(std::int32_t part, std::int32_t field);

// The picture for a canvas that keeps what it shows of it: the part from
// (left, top) to (right, bottom), edges included. Each call gives the box of
// pixels in that part where the current picture differs from the one the
// last call gave, and those pixels as RGBA bytes (the order of a canvas's
// ImageData), row by row, valid until the next call; the box is empty
// (right < left) when nothing changed, as after a 次 that stays. With `whole`
// set, or in another palette than the last call's, the box is the whole part.
WEB_EXPORT const std::uint8_t* pictureUpdateRgba(std::int32_t palette, std::int32_t whole, std::int32_t left,
                                                 std::int32_t top, std::int32_t right, std::int32_t bottom);
// The box of the last pictureUpdateRgba(): field 0 left, 1 top, 2 right, 3 bottom, as in pictureArea().
WEB_EXPORT std::int32_t pictureUpdateArea(std::int32_t field);
