#include <QtTest>
class Test_play : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() {}
};
QTEST_MAIN(Test_play)
#include "test_play.moc"
