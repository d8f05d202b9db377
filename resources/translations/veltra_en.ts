<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TMainBrowserForm</name>
    <message numerus="yes">
        <source>%n test(s) no longer in the register left the container</source>
        <translation>
            <numerusform>%n test no longer in the register left the container</numerusform>
            <numerusform>%n tests no longer in the register left the container</numerusform>
        </translation>
    </message>
</context>
</TS>
