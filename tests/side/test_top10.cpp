#include <QtTest>
class Test_top10 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholder() {}
};
QTEST_MAIN(Test_top10)
#include "test_top10.moc"
