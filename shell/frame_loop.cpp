// frame_loop.cpp -- the steps of one frame of play, in their fixed order.
#include "shell/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "audio/music_player.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/lighting.h"
#include "core/rec_clock.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "render/world_pass.h"
#include "shell/camera.h"
#include "shell/frame_hooks.h"
#include "shell/press_queue.h"
#include "shell/save_file.h"
#include "shell/term_signals.h"
#include "ui/bank_shop_windows.h"
#include "ui/chat_box.h"
#include "ui/cheat_panel.h"
#include "ui/dialogue_box.h"
#include "ui/drawn_interface.h"
#include "ui/incantation_tab.h"
#include "ui/interface_layer.h"
#include "ui/interface_state.h"
#include "ui/minimap.h"
#include "ui/option_menu.h"
#include "ui/orbs.h"
#include "ui/overlays.h"
#include "ui/quest_overlays.h"
#include "ui/quest_tab.h"
#include "ui/settings_tab.h"
#include "ui/side_panel.h"
#include "ui/smithing_window.h"
#include "ui/tutorial_draw.h"
#include "ui/wilderness_overlay.h"
#include "world/frame_step.h"
#include "world/map.h"
#include "world/motion.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/regions.h"
#include "world/shops.h"
#include "world/tick.h"

FrameLoop loop;

float frameTime(float measured) { return recordingFrames() ? RECORD_DT : measured; }

FrameInput readFrameInput() {
    FrameInput in;
    in.dt = frameTime(GetFrameTime());
    in.screenW = GetScreenWidth();
    in.screenH = GetScreenHeight();
    in.mouse = GetMousePosition();
    in.mouseDelta = GetMouseDelta();
    in.wheel = GetMouseWheelMove();
    in.left = IsKeyDown(KEY_LEFT);
    in.right = IsKeyDown(KEY_RIGHT);
    in.up = IsKeyDown(KEY_UP);
    in.down = IsKeyDown(KEY_DOWN);
    in.middleHeld = IsMouseButtonDown(MOUSE_BUTTON_MIDDLE);
    takePlayPress(in);
    return in;
}

// The buttons and keys that do something in play.
static bool playUses(const Press& p) {
    if (p.mouse) return p.code == MOUSE_BUTTON_LEFT || p.code == MOUSE_BUTTON_RIGHT;
    switch (p.code) {
        case KEY_R:
        case KEY_ESCAPE:
        case KEY_F1:
        case KEY_F5:
        case KEY_SPACE: return true;
        default: return p.code >= KEY_ONE && p.code <= KEY_NINE;
    }
}

void takePlayPress(FrameInput& in) {
    Press p;
    if (!takeFramePress(p, playUses)) return;
    in.pressAge = p.age;
    if (p.mouse) {
        in.mouse = p.at;
        in.leftPressed = p.code == MOUSE_BUTTON_LEFT;
        in.rightPressed = p.code == MOUSE_BUTTON_RIGHT;
        return;
    }
    in.keyR = p.code == KEY_R;
    in.keyEscape = p.code == KEY_ESCAPE;
    in.keyF1 = p.code == KEY_F1;
    in.keyF5 = p.code == KEY_F5;
    in.keySpace = p.code == KEY_SPACE;
    for (int i = 0; i < 9; i++) in.digit[i] = p.code == KEY_ONE + i;
}

int runTicks(float dt, void (*tick)()) {
    loop.tickAcc += dt;
    int n = 0;
    while (loop.tickAcc >= TICK_SECONDS) {
        loop.tickAcc -= TICK_SECONDS;
        tick();
        n++;
    }
    return n;
}

bool autosaveDue(float dt) {
    if (loop.captureRun) return false;
    loop.autosaveT += dt;
    if (loop.autosaveT < AUTOSAVE_SECONDS) return false;
    loop.autosaveT = 0.0f;  // the excess is dropped
    return true;
}

void escapeCloses() {
    ui.adminOpen = false;
    closeWindows();
    dlg.open = false;
    menu.open = false;
}

void regionStep() {
    const char* region = regionName(P.tileX, P.tileZ);
    if (loop.prevRegion && region != loop.prevRegion) loop.bannerT = 3.5f;
}

static bool anvilNearPlayer() {
    for (int x = P.tileX - 1; x <= P.tileX + 1; x++)
        for (int z = P.tileZ - 1; z <= P.tileZ + 1; z++)
            if (onMap(x, z) && objT[cellIdx(x, z)] == OBJ_ANVIL) return true;
    return false;
}

void settleWindows() {
    oneWindowAtATime();
    if (windows.smith && !anvilNearPlayer()) windows.smith = false;
    if (windows.bank || windows.shop) ui.sideTab = TAB_ITEMS;
}

bool mouseOverUi(Vector2 m, int screenH) {
    bool inWindow = false;
    if (windows.bank || windows.shop) inWindow = inWindow || CheckCollisionPointRec(m, tradeWindowRect(loop.panelX));
    if (ui.adminOpen) inWindow = inWindow || CheckCollisionPointRec(m, adminRect(loop.panelX));
    if (windows.smith) inWindow = inWindow || CheckCollisionPointRec(m, smithRect(loop.panelX));
    bool over = m.x > loop.panelX || overChatBox(m, screenH) || inWindow;
    if (!over && inTutorial()) over = CheckCollisionPointRec(m, tutorialBox(screenH));
    return over;
}

void pickWorld(const Ray& ray) {
    if (loop.overUi) {
        loop.pickNpc = loop.pickX = loop.pickY = -1;
        return;
    }
    loop.pickNpc = pickCharacter(ray);
    pickGround(ray, loop.pickX, loop.pickY);
}

void ageInterfaceTimers(float dt) {
    if (loop.cinematic) return;  // the interface is not shown: nothing of it runs out
    ageSpecBanner(dt);
    ageSplats(dt);
    ageClickMark(dt);
    if (loop.bannerT > 0.0f && !windows.bank) loop.bannerT -= dt;
    ageQuestPopup(dt);
    ageXpDrops(dt);
}

// The camera's keys, the middle button's drag and the wheel, which the top part of the interface
// under the mouse takes first: the cheat panel, an open window's list, the music tab's track list,
// the quest journal, the chat box; else the camera zooms.
static void steerCamera(const FrameInput& in) {
    CameraInput cin;
    cin.left = in.left;
    cin.right = in.right;
    cin.up = in.up;
    cin.down = in.down;
    cin.middleHeld = in.middleHeld;
    cin.mouseDelta = in.mouseDelta;
    cin.wheel = in.wheel;
    cin.wheelTaken = adminWheel(in.wheel, in.mouse, loop.panelX) || tradeWheel(in.wheel, in.mouse, loop.panelX) ||
                     musicWheel(in.wheel, in.mouse, loop.panelX) ||
                     questWheel(in.wheel, in.mouse, loop.panelX, in.screenH) ||
                     chatWheel(in.wheel, in.mouse, in.screenH);
    cameraInput(cin, loop.frameDt);
}

// The frame's press as the open conversation sees it; true when its left press went to the
// conversation and nowhere else.
static bool talkPress(const FrameInput& in) {
    if (!dlg.open) return false;
    DialogueInput din;
    din.screenH = in.screenH;
    // The option menu is drawn over the box: while it is open the conversation sees no mouse.
    din.mouse = menu.open ? Vector2{-1, -1} : in.mouse;
    din.leftPressed = in.leftPressed && !menu.open;
    bool took = din.leftPressed && mouseInDialogueBox(din.mouse, in.screenH);
    // Keys and clicks act on the line or the answers the player saw; a press on the box over
    // another line than drawn, or on the chat box drawn there before the conversation opened,
    // is dropped.
    if (talkAsDrawn(in.pressAge)) {
        din.space = in.keySpace;
        std::copy(std::begin(in.digit), std::end(in.digit), std::begin(din.digit));
    } else {
        din.leftPressed = false;
    }
    dialoguePresses(din);
    return took;
}

// The frame's one press, where it still means what the player saw: the conversation first, then
// the option menu, the interface or the world.
static void routePress(const FrameInput& in) {
    // Typed on before the frame's press is judged: a press made on a line not yet typed out whole
    // that is whole now would move on past a line the player has not seen whole.
    typeDialogue(loop.frameDt);
    // The ticks of this frame may have opened or closed a window or a conversation and switched
    // the tab, a press before this one may have moved the bag, the bank or a conversation on,
    // since the pictures the player pressed on: a press whose meaning changed is dropped rather
    // than spent on what the player did not see there.
    bool seen = pressAsDrawn(in.mouse, loop.panelX, in.screenH, in.pressAge);
    bool dialogueTook = talkPress(in);
    bool left = in.leftPressed && !dialogueTook && seen;
    bool right = in.rightPressed && seen;
    if (clickBranch({in.mouse, left, right, in.screenH}, loop.opts, loop.overUi, loop.panelX))
        interfaceClick(in.mouse, left, right, in.screenW, in.screenH);
}

void keepListRows(int panelX, int screenH) {
    keepTradeRows();
    keepTrackRow();
    keepQuestRow(panelX, screenH);
}

void frameUpdate(const FrameInput& in) {
    loop.frameDt = in.dt;
    loop.animClock += loop.frameDt;
    loop.panelX = in.screenW - PANEL_W;
    loop.screenH = in.screenH;
    ageInterfaceTimers(loop.frameDt);
    steerCamera(in);

    if (in.keyR) toggleRun();
    if (autosaveDue(loop.frameDt)) saveGame();
    if (in.keyF1) adminToggle();
    if (in.keyEscape) escapeCloses();
    regionStep();
    if (in.keyF5) giveDevKit();
    updateMusic(loop.frameDt, regionName(P.tileX, P.tileZ));
    runTicks(loop.frameDt, gameTick);

    smoothMotion(loop.frameDt);
    easeLight(loop.frameDt);
    placeCamera(loop.frameDt);
    ageUseLook(loop.frameDt);

    // The windows as this frame's ticks left them, before the mouse is tested against them.
    settleWindows();
    loop.overUi = mouseOverUi(in.mouse, in.screenH);
    pickWorld(mouseRay(in.mouse, camera, in.screenW, in.screenH));
    loop.opts = buildOpts(loop.pickNpc, loop.pickX, loop.pickY);

    routePress(in);
    // Settled again before the frame is drawn: a press on another tab beside the bank or a shop
    // shows no frame of that tab, and a window a conversation's answer opened shows its top.
    settleWindows();
    tutorialUpdate(ui.sideTab);
    // Last, what moves at frame rate in the world and the pass shows: strokes, the looks of the
    // cells and characters in the window, particles, projectiles and their hits, effects, the
    // phantom.
    stepWorldFrame(loop.frameDt, loop.animClock, loop.cinematic);
    keepListRows(loop.panelX, loop.screenH);
}

// The interface's beginning: what stands over the world (bars, markers, splats, the click mark)
// and the top lines. They follow the camera, the characters and the mouse: drawn every frame.
static void drawOverWorld(const FrameInput& in) {
    OverlayView view{camera, in.screenW, in.screenH};
    drawNpcHealthBars(view);
    drawQuestMarkers(camera, in.screenW, in.screenH, loop.animClock);
    drawSpecBanner(view);
    drawWardOverlay(camera, in.screenW, in.screenH);
    drawPlayerHealthBar(view);
    drawHitSplats(view);
    drawClickMark();
    bool hover = !menu.open && !loop.overUi;
    bool window = windows.bank || windows.shop || windows.smith || ui.adminOpen;  // their tops are at y 40 and 46
    TopLines top = topLinesLayout(loop.panelX, hover ? hoverLineEnd(loop.opts) : 0, window);
    if (hover && top.hover) drawHoverLine(loop.opts);
    drawDayLine(top, loop.animClock);
}

// Then the panels: the region banner, the chat and dialogue boxes, the windows, the tutorial box,
// the cheat panel, the quest pop-up and the side panel with the minimap, the orbs and the tabs.
static void drawPanels(const FrameInput& in, Vector2 under) {
    if (!windows.bank && !loop.cinematic) drawRegionBanner(regionName(P.tileX, P.tileZ), loop.bannerT, loop.panelX);
    drawWildHud(loop.panelX, in.screenH, loop.animClock);
    drawChatBox(in.screenH);
    drawDialogueBox(under, in.screenH);
    if (windows.bank) drawBankWindow(under, loop.panelX);
    else if (windows.shop) drawShopWindow(under, loop.panelX);
    else if (windows.smith) drawSmith(under, loop.panelX);
    tutorialDrawUI(under, in.screenH, loop.animClock);
    if (ui.adminOpen) adminDraw(under, loop.panelX);
    drawQuestPopup(loop.panelX);
    drawSidePanelFrame(loop.panelX, in.screenH);
    drawMinimap(loop.panelX);
    drawOrbs(loop.panelX);
    drawTabs(loop.panelX, under, in.screenW, in.screenH, loop.animClock);
}

void drawInterface(const FrameInput& in) {
    // While the option menu is open it takes every press, so nothing drawn under it lights up or
    // shows a tooltip for the mouse (the menu closes once the mouse leaves it).
    Vector2 under = menu.open ? Vector2{-10000, -10000} : in.mouse;
    drawOverWorld(in);
    // The panels are drawn straight in a frame in which anything of them changed, else they come
    // from the texture that keeps them; the rising experience drops and the option menu go over.
    drawThroughInterfaceLayer(in.screenW, in.screenH, [&] { drawPanels(in, under); });
    drawXpDrops(loop.panelX);
    drawOptMenu(in.mouse);
}

void drawFrame(const FrameInput& in) {
    drawTalkHead(loop.animClock);  // into its own picture, before the frame opens
    BeginDrawing();
    // The side panel covers the screen right of panelX, the chat box its bottom left.
    if (loop.cinematic) drawWorldPass(camera, loop.animClock, true, 0);
    else drawWorldPass(camera, loop.animClock, false, loop.panelX, chatBoxRect(in.screenH));
    if (loop.cinematic) {
        if (frameHooks.drawOverlays) frameHooks.drawOverlays(in.screenW, in.screenH);
    } else {
        drawInterface(in);
    }
    if (frameHooks.frameDrawn) frameHooks.frameDrawn();  // the finished picture, before it is shown
    EndDrawing();
}

void frameEnd() {
    loop.opts.clear();
    rememberDrawn(loop.panelX, loop.screenH);
    loop.prevRegion = regionName(P.tileX, P.tileZ);
}

void closePlay() {
    if (loop.captureRun) {
        if (frameHooks.closed) frameHooks.closed();  // a capture mode never writes the save file
    } else if (std::string cause; !saveGame(&cause)) {
        loop.closingSaveFailure = cause;  // the chat closes with the window: the program says it
    }
}

bool playFrame() {
    if (closeRequested()) {  // the window's close button, or SIGTERM / SIGINT / SIGHUP
        closePlay();
        return false;
    }
    FrameInput in = readFrameInput();
    frameUpdate(in);
    drawFrame(in);
    int ended = frameHooks.step ? frameHooks.step() : -1;
    frameEnd();
    return ended < 0;
}

void resetFrameLoop() {
    loop = FrameLoop{};
    forgetDrawn();
    dropPresses();
}
