#include "app/game_registry.h"

#include <QLabel>

#include "games/board/awari_window.h"
#include "games/board/reverse_window.h"
#include "games/grid/drop_four_window.h"
#include "games/grid/row_of_five_window.h"
#include "games/memory/codebreaker_window.h"
#include "games/memory/concentration_window.h"
#include "games/memory/simon_says_window.h"
#include "games/takeaway/build_a_wall_window.h"
#include "games/takeaway/jelly_beans_window.h"
#include "shell/game_window.h"
#include "shell/settings.h"

namespace zorbly {
namespace {

// The frame of a game whose board is still to come: New Game switches to
// Playing and Stop back to Idle, with the window's player labels in place.
class FrameOnlyWindow : public GameWindow {
public:
    using GameWindow::GameWindow;

protected:
    void prepare() override {
        switch (design().id) {
            case GameId::Checkers:
                createPlayerLabels({240, 240, 1455, 375}, {240, 960, 1455, 375}, Qt::yellow,
                                   design().background);
                setPlayerLabels(1);
                break;
            default:
                break;
        }
    }
};

}  // namespace

GameWindow* createGameWindow(GameId id) {
    switch (id) {
        case GameId::BuildAWall:
            return new BuildAWallWindow;
        case GameId::JellyBeans:
            return new JellyBeansWindow;
        case GameId::DropFour:
            return new DropFourWindow;
        case GameId::RowOfFive:
            return new RowOfFiveWindow;
        case GameId::Reverse:
            return new ReverseWindow;
        case GameId::Codebreaker:
            return new CodebreakerWindow;
        case GameId::Concentration:
            return new ConcentrationWindow;
        case GameId::Awari:
            return new AwariWindow;
        case GameId::SimonSays:
            return new SimonSaysWindow;
        default:
            return new FrameOnlyWindow(id);
    }
}

}  // namespace zorbly
