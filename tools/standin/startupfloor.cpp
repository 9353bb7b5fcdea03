// The floor of the start-up measurement: what any Qt Widgets program that
// speaks WebSocket does before its first frame, and no more. It builds one
// hidden window with one label whose text is laid out, reads the line the
// main application writes to standard input, connects to
// ws://127.0.0.1:<last argument> and sends one frame; it ends when the
// connection closes. The helper's start-up is measured beside it
// (tools/measure-startup.sh).
#include <QApplication>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebSocket>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Ostrel"), &window);
    layout->addWidget(label);
    // The label's size hint lays its text out with the default font, as the
    // helper's hidden popup lays out its texts.
    window.adjustSize();

    char line[4096];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;

    const QString port = app.arguments().constLast();
    QWebSocket socket(QStringLiteral("floor:"));
    QObject::connect(&socket, &QWebSocket::connected, &socket,
                     [&socket] { socket.sendTextMessage(QStringLiteral("ready")); });
    QObject::connect(&socket, &QWebSocket::disconnected, &app, [] { QCoreApplication::exit(0); });
    QObject::connect(&socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), &app,
                     [] { QCoreApplication::exit(1); });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    return app.exec();
}
