#include <QtTest>
class Test_keyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() {}
};
QTEST_MAIN(Test_keyboard)
#include "test_keyboard.moc"
