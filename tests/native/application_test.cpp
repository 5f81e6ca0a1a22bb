/*
 * Tests that Application registers itself as the instance, how it chooses its main form, and its
 * title.
 */
#include "platform/gui/application.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/gui/form.h"

namespace tavorin {
namespace {

struct FailingForm : Form {
  FailingForm() { throw std::runtime_error("no window"); }
};

TEST(Application, TheFirstFormCreatedIsTheMainOneAndAFailedConstructionLeavesNone) {
  Application application;
  EXPECT_EQ(Application::Instance(), &application);
  FailingForm* failed = nullptr;
  // A constructor that throws leaves the pointer null and sets no main form. The first form
  // created after it becomes the main form, owned by the application.
  EXPECT_THROW(application.CreateForm(failed), std::runtime_error);
  EXPECT_EQ(failed, nullptr);
  EXPECT_EQ(application.MainForm(), nullptr);
  Form* first = nullptr;
  Form* second = nullptr;
  application.CreateForm(first);
  application.CreateForm(second);
  EXPECT_EQ(first->Owner(), &application);
  EXPECT_EQ(application.MainForm(), first);
  application.SetTitle("Tavorin");
  EXPECT_EQ(application.Title(), "Tavorin");
}

}  // namespace
}  // namespace tavorin
