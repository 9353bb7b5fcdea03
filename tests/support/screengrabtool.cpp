// What the X display it runs on shows, as the toolkit sees it:
//   ostrel_screengrab x y width height file   writes a rectangle into a PNG file
//   ostrel_screengrab screens                  prints each screen's geometry,
//                                              "x y width height", primary first
// The end-to-end tests run on the offscreen platform; they start this
// program on the helper's virtual display to see what the helper draws and
// which screens it has.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("screens")) {
        QList<QScreen *> screens = QGuiApplication::screens();
        screens.removeAll(screen);
        screens.prepend(screen);
        for (const QScreen *s : qAsConst(screens)) {
            const QRect g = s->geometry();
            std::printf("%d %d %d %d\n", g.x(), g.y(), g.width(), g.height());
        }
        return 0;
    }
    if (arguments.size() != 6)
        return 2;
    const QPixmap grabbed = screen->grabWindow(0, arguments.at(1).toInt(), arguments.at(2).toInt(),
                                               arguments.at(3).toInt(), arguments.at(4).toInt());
    return !grabbed.isNull() && grabbed.save(arguments.at(5), "PNG") ? 0 : 1;
}
