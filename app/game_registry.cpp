#include "app/game_registry.h"

#include <QLabel>

#include "games/board/awari_window.h"
#include "games/board/reverse_window.h"
#include "games/grid/drop_four_window.h"
#include "games/memory/codebreaker_window.h"
#include "games/memory/concentration_window.h"
#include "games/memory/memory_options.h"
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
            case GameId::RowOfFive:
                createPlayerLabels({5400, 240, 1455, 375}, {5400, 720, 1455, 375}, Qt::white,
                                   design().background);
                setPlayerLabels(options().FivePlayers);
                break;
            case GameId::Checkers:
                createPlayerLabels({240, 240, 1455, 375}, {240, 960, 1455, 375}, Qt::yellow,
                                   design().background);
                setPlayerLabels(1);
                break;
            default:
                break;
        }
    }
    QDialog* createOptionsDialog() override {
        if (QDialog* dialog = createMemoryOptionsDialog(design().id, this)) return dialog;
        return GameWindow::createOptionsDialog();
    }
    void startGame() override {
        if (design().id == GameId::RowOfFive) setPlayerLabels(options().FivePlayers);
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
        case GameId::Reverse:
            return new ReverseWindow;
        case GameId::Codebreaker:
            return new CodebreakerWindow;
        case GameId::Concentration:
            return new ConcentrationWindow;
        case GameId::Awari:
            return new AwariWindow;
        default:
            return new FrameOnlyWindow(id);
    }
}

}  // namespace zorbly
