package Messages is
   pragma Preelaborate;
   Farewell : constant String := "Goodbye";
end Messages;
