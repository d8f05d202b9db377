#include "register/cqelperson.h"

#include "app/qeldate.h"

CQelPerson::CQelPerson(CQelGroup *group) : Group(group), Created(QelDate::Now())
{
}
