// game_state.cpp -- one place that knows every subsystem's reset; each module writes its own
// start values, so nothing is set here.
#include "shell/game_state.h"

#include "audio/music_player.h"
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "core/chat.h"
#include "core/lighting.h"
#include "core/settings.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "render/draw.h"
#include "shell/camera.h"
#include "shell/frame_hooks.h"
#include "shell/frame_loop.h"
#include "shell/save_file.h"
#include "ui/interface_state.h"
#include "ui/main_menu.h"
#include "ui/option_menu.h"
#include "ui/smithing_window.h"
#include "world/character_looks.h"
#include "world/combat.h"
#include "world/day_clock.h"
#include "world/effect_shapes.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/npc_behaviour.h"
#include "world/open_windows.h"
#include "world/particles.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/projectiles.h"
#include "world/quest_progress.h"
#include "world/shops.h"
#include "world/smithing.h"
#include "world/special_attacks.h"
#include "world/tick.h"

// Each module's reset writes its own start values and this function only calls them, so a global
// added to a module is reset through that module's reset function; a module that gains a new reset
// function must also be called from this list.
void resetGameState() {
    resetPlayer();
    resetPlayerLooks();
    resetPossessions();
    resetChat();
    resetDialog();
    resetQuestProgress();
    resetQuests();
    resetTutorial();
    resetParticles();
    resetEffectShapes();
    resetDrawRecord();
    resetLight();
    resetCameraShake();
    resetSettings();
    resetExperience();
    resetMap();
    resetNpcs();
    resetDayClock();
    resetShopStock();
    resetOpenWindows();
    resetIncantations();
    resetTick();
    resetCombat();
    resetProjectiles();
    resetNpcBehaviour();
    resetSpecials();
    resetPhantom();
    resetCharacterLooks();
    resetMusic();
    resetCamera();
    resetOptMenu();
    resetFrameLoop();
    resetMainMenu();
    resetInterface();
    resetSaveFile();
    // The hook is optional and is skipped while null; it runs last, after every subsystem listed
    // above is back at its start values.
    if (frameHooks.reset) frameHooks.reset();  // the capture runner and the self-test
}
