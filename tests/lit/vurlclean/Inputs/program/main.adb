with Ada.Text_IO;
with Util;
procedure Main is
begin
   Util.Run;
   Ada.Text_IO.Put_Line ("done");
end Main;
