// main.cpp -- the application shell: opens the window and runs the frame loop until the window
// is asked to close.
#include "raylib.h"
#include "shell/chat.h"
#include "shell/log.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    routeLibraryLog();
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_MSAA_4X_HINT | FLAG_WINDOW_RESIZABLE);
    InitWindow(1280, 760, "Umbravale");
    ChangeDirectory(GetApplicationDirectory());
    SetTargetFPS(60);
    SetExitKey(KEY_NULL);
    while (!WindowShouldClose()) {
        BeginDrawing();
        ClearBackground(Color{20, 14, 18, 255});
        drawChatBox(GetScreenHeight());
        EndDrawing();
    }
    CloseWindow();
    return 0;
}
