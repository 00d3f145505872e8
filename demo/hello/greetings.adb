with Ada.Text_IO;

package body Greetings is
   procedure Say_Hello is
   begin
      Ada.Text_IO.Put_Line ("Hello from the vurl toolchain");
   end Say_Hello;
begin
   Ada.Text_IO.Put_Line ("Greetings are ready");
end Greetings;
