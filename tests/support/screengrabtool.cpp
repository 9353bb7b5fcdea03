// Writes a rectangle of the X display it runs on into a PNG file:
//   ostrel_screengrab x y width height file
// The end-to-end tests run on the offscreen platform; they start this
// program on the helper's virtual display to see what the helper draws.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 6)
        return 2;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    const QPixmap grabbed = screen->grabWindow(0, arguments.at(1).toInt(), arguments.at(2).toInt(),
                                               arguments.at(3).toInt(), arguments.at(4).toInt());
    return !grabbed.isNull() && grabbed.save(arguments.at(5), "PNG") ? 0 : 1;
}
